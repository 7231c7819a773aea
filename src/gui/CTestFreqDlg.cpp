/*
 * Lays out the sixteen test channels in two columns of eight, each with a receive and a transmit
 * edit. When an edit is left, CommitTestFrequency writes its text to the image, and then ShowAll
 * rewrites every edit from the image. A typed value that lands out of band raises a warning once
 * the focus has moved, and the user is then brought back to that edit.
 */
#include "gui/CTestFreqDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "core/app/HelpContexts.h"
#include "core/model/Frequency.h"
#include "gui/EnterWrap.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
// Control ids of the receive and transmit edits, channel 1 to 16.
constexpr int kRxIds[kTestChannels] = {1067, 1083, 1085, 1084, 1071, 1072, 1073, 1074,
                                       1020, 1022, 1024, 1026, 1028, 1030, 1032, 1034};
// These ids and the heading ids serve only as the object names of the edits and labels.
constexpr int kTxIds[kTestChannels] = {1075, 1076, 1077, 1078, 1079, 1080, 1081, 1082,
                                       1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050};
constexpr int kRowsPerColumn = 8;
}  // namespace

CTestFreqDlg::CTestFreqDlg(CMR5190Doc& doc, QWidget* parent)
    : CFeatureDlg(doc, txt::TestFrequencyCaption, parent) {
    SetHelpContext(this, help::ctx::TestFrequency);
    TakeSnapshot();
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const QString rxHeading = Tr(txt::RxHeading) + Tr(txt::MhzUnit);
    const QString txHeading = Tr(txt::TxHeading) + Tr(txt::MhzUnit);
    const char* headingIds[2][2] = {{"1208", "1209"}, {"1210", "1211"}};
    for (int column = 0; column < 2; ++column) {
        const int x = column * 4;
        auto* rx = new QLabel(rxHeading, this);
        rx->setObjectName(headingIds[column][0]);
        auto* tx = new QLabel(txHeading, this);
        tx->setObjectName(headingIds[column][1]);
        grid->addWidget(rx, 0, x + 1);
        grid->addWidget(tx, 0, x + 2);
    }
    // A gap between the two columns of channels.
    grid->setColumnMinimumWidth(3, 16);
    std::vector<QWidget*> order;
    for (int n = 1; n <= kTestChannels; ++n) {
        // Channel n goes to row 1 + (n-1) % 8 in block 0 or 4; for example, n = 11 gives row 3,
        // with its label in column 4, receive in 5 and transmit in 6.
        const int row = 1 + (n - 1) % kRowsPerColumn;
        const int x = (n - 1) / kRowsPerColumn * 4;
        grid->addWidget(new QLabel(QString::number(n), this), row, x, Qt::AlignRight);
        for (TestHalf half : {TestHalf::Rx, TestHalf::Tx}) {
            auto* edit = new QLineEdit(this);
            const int id = half == TestHalf::Rx ? kRxIds[n - 1] : kTxIds[n - 1];
            edit->setObjectName(QString::number(id));
            edit->setMaxLength(static_cast<int>(kFrequencyFieldLength));
            edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("0000.00000") + 12);
            // Index 0 holds the receive edit and index 1 the transmit edit.
            edits_[n - 1][half == TestHalf::Tx] = edit;
            grid->addWidget(edit, row, x + (half == TestHalf::Rx ? 1 : 2));
            CommitOnLeave(edit, [this, n, half] { Commit(n, half); });
            // The focus order runs channel by channel, receive before transmit.
            order.push_back(edit);
        }
    }
    layout->addLayout(grid);
    ShowAll();
    FinishLayout(layout, order);
    // Enter in channel 16's transmit edit wraps to channel 1's receive edit.
    WrapOnEnter(order.back(), order.front());
}

void CTestFreqDlg::ShowAll() {
    for (int n = 1; n <= kTestChannels; ++n)
        for (TestHalf half : {TestHalf::Rx, TestHalf::Tx})
            Edit(n, half)->setText(QString::fromStdString(TestFrequencyText(Image(), n, half)));
}

void CTestFreqDlg::Commit(int channel, TestHalf half) {
    QLineEdit* edit = Edit(channel, half);
    // Read before ShowAll, because its setText clears the modified flag.
    const bool typed = edit->isModified();
    const TestFrequencyCommit commit =
        CommitTestFrequency(Image(), channel, half, edit->text().toStdString());
    ShowAll();
    // Only typed values warn; leaving an unchanged edit never raises the message.
    if (!typed || !commit.outOfBand) return;
    // Once the focus has settled elsewhere: report, then bring the user back to the value.
    QTimer::singleShot(0, edit, [this, edit] {
        ShowMessage(this, txt::FrequencyOutOfBand, txt::WarningCaption, QMessageBox::Warning);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    });
}

void CTestFreqDlg::accept() {
    ShowMessage(this, txt::TestFrequencyOkWarning, txt::ConfirmCaption, QMessageBox::Warning);
    CFeatureDlg::accept();
}

}  // namespace tarnwick
