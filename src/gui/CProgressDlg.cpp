#include "gui/CProgressDlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/app/HelpContexts.h"
#include "gui/HelpContext.h"
#include "gui/Texts.h"

namespace tarnwick {

CProgressDlg::CProgressDlg(int captionId, int maximum, QWidget* parent)
    : QDialog(parent), line_(new QLabel(Tr(captionId), this)), bar_(new QProgressBar(this)) {
    SetHelpContext(this, help::DialogContext(164));
    setObjectName("progress");
    setWindowTitle(Tr(captionId));
    setModal(false);
    // The window only shows progress; closing it would not stop the radio.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    bar_->setRange(0, maximum);
    bar_->setValue(0);
    bar_->setMinimumWidth(300);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(line_);
    layout->addWidget(bar_);
}

void CProgressDlg::SetPosition(int position) {
    // The board's transfers end a little past their range; the bar then shows it full.
    position = std::min(position, bar_->maximum());
    if (bar_->value() == position) return;
    bar_->setValue(position);
    bar_->repaint();
}

}  // namespace tarnwick
