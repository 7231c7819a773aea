/*
 * Edits the radio's message lines in fixed-pitch line edits that are filled from the image.
 * Nothing is written back until accept, so cancelling leaves those bytes as they were. Before it
 * is stored, each line goes through ImageChars, which turns every UTF-16 unit into one byte.
 */
#include "gui/CEmbeddedMsgDlg.h"

#include <QBoxLayout>
#include <QLineEdit>

#include "core/app/HelpContexts.h"
#include "core/features/EmbeddedMessage.h"
#include "gui/CTarnwickApp.h"
#include "gui/EnterWrap.h"
#include "gui/HelpContext.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
// One byte per character; anything beyond ASCII becomes a byte the line rule refuses.
std::string ImageChars(const QString& text) {
    std::string bytes;
    for (QChar c : text)
        bytes.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\xFF');
    return bytes;
}
}  // namespace

CEmbeddedMsgDlg::CEmbeddedMsgDlg(CMR5190Doc& doc, QWidget* parent)
    : CFeatureDlg(doc, txt::EmbeddedMessageCaption, parent) {
    SetHelpContext(this, help::ctx::EmbeddedMessage);
    auto* layout = new QVBoxLayout(this);
    for (int line = 1; line <= kMessageLines; ++line) {
        auto* edit = new QLineEdit(this);
        // The first line is named "1112" and every later line is named "1113".
        edit->setObjectName(line == 1 ? "1112" : "1113");
        edit->setMaxLength(static_cast<int>(off::MessageLineSize));
        edit->setFont(FixedPitchFont());
        edit->setText(QString::fromLatin1(MessageLineText(Image(), line)));
        // Room for a full line in the fixed-pitch font.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(34, 'W')));
        layout->addWidget(edit);
        lines_[line - 1] = edit;
    }
    FinishLayout(layout, {lines_[0], lines_[1]});
    WrapOnEnter(lines_[1], lines_[0]);
}

void CEmbeddedMsgDlg::accept() {
    for (int line = 1; line <= kMessageLines; ++line)
        StoreMessageLine(Image(), line, ImageChars(lines_[line - 1]->text()));
    CFeatureDlg::accept();
}

}  // namespace tarnwick
