/*
 * Builds one DTMF code edit per memory, numbered from 1, each tied to that memory's offset in the
 * configuration image. Each edit shows the stored code when the page opens. When focus leaves it,
 * the edit commits its text and then shows what the commit returned, so it displays the stored
 * result rather than the raw typing.
 */
#include "gui/CDtmfMemoryPage.h"

#include <QFormLayout>
#include <QLineEdit>

#include "core/features/Dtmf.h"
#include "gui/CDtmfDlg.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
constexpr const char* kMemoryIds[kDtmfMemoryCount] = {"1124", "1006", "1125", "1126", "1127",
                                                      "1010", "1011", "1012", "1013"};
}  // namespace

CDtmfMemoryPage::CDtmfMemoryPage(CDtmfDlg& dialog) : dialog_(dialog) {
    auto* form = new QFormLayout(this);
    for (int n = 1; n <= kDtmfMemoryCount; ++n) {
        QLineEdit* edit = DtmfEdit(static_cast<int>(kDtmfCodeField), this);
        edit->setObjectName(kMemoryIds[n - 1]);
        const std::size_t offset = DtmfMemoryOffset(n);
        // Capturing `edit` and `offset` by value gives each callback its own memory; `n` is not
        // captured.
        dialog_.CommitOnLeave(edit, [this, edit, offset] {
            edit->setText(Qs(CommitDtmfCode(dialog_.Image(), offset, edit->text().toStdString())));
        });
        edit->setText(Qs(DtmfCodeText(dialog_.Image(), offset)));
        form->addRow(QString::number(n), edit);
        edits_[static_cast<std::size_t>(n - 1)] = edit;
    }
}

}  // namespace tarnwick
