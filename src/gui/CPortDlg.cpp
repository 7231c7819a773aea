#include "gui/CPortDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/link/PortChoice.h"
#include "core/link/SerialDeviceInfo.h"
#include "core/text/TextIds.h"
#include "gui/HelpContext.h"
#include "gui/RadioDialogKeys.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
constexpr int kFirstButtonId = 1000;
constexpr int kColumns = 4;

// Driver, USB strings and latency timer, so a user can see why a cable is slow.
QString DeviceToolTip(const std::string& device) {
    QStringList lines;
    for (const auto& part :
         link::DescribeForUser(link::DescribeSerialDevice(device), Tr(link::txt::PortDriverLabel).toStdString(),
                               Tr(link::txt::PortLatencyLabel).toStdString()))
        lines << Qs(part);
    return lines.join('\n');
}
}  // namespace

CPortDlg::CPortDlg(link::CCommPort& port, QWidget* parent)
    : QDialog(parent),
      port_(port),
      buttons_(new QButtonGroup(this)),
      ok_(new QPushButton(Tr(txt::Ok), this)),
      cancel_(new QPushButton(Tr(txt::Cancel), this)) {
    SetHelpContext(this, help::ctx::Port);
    setWindowTitle(Tr(link::txt::PortDialogCaption));
    auto* group = new QGroupBox(Tr(link::txt::PortDialogCaption), this);
    group->setObjectName("1208");
    auto* grid = new QGridLayout(group);
    const link::PortProbe probe = link::ProbePorts(port_);
    for (int n = 1; n <= link::CCommPort::kHighestOfferedPort; ++n) {
        auto* b = new QRadioButton(Tr(link::txt::PortButton(n)), group);
        b->setObjectName(QString::number(kFirstButtonId + n - 1));
        b->setEnabled(probe.available[n - 1]);
        if (probe.available[n - 1])
            b->setToolTip(DeviceToolTip(link::CCommPort::NumberedDeviceName(n)));
        b->setChecked(probe.checked == n);
        buttons_->addButton(b, n);
        grid->addWidget(b, (n - 1) / kColumns, (n - 1) % kColumns);
        ports_[n - 1] = b;
    }
#ifndef _WIN32
    AddPathChoice(group);
#endif
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok_);
    row->addWidget(cancel_);
    layout->addLayout(row);
    new RadioDialogKeys(*this, ok_, cancel_);
    connect(ok_, &QPushButton::clicked, this, &CPortDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CPortDlg::reject);
}

// The path needs no label of its own: the field shows device paths.
void CPortDlg::AddPathChoice(QWidget* group) {
    pathButton_ = new QRadioButton(group);
    pathButton_->setObjectName("devicePathChoice");
    buttons_->addButton(pathButton_, 0);
    path_ = new QComboBox(group);
    path_->setObjectName("devicePath");
    path_->setEditable(true);
    path_->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& d : link::ListSerialDevices()) {
        path_->addItem(Qs(d));
        path_->setItemData(path_->count() - 1, DeviceToolTip(d), Qt::ToolTipRole);
    }
    path_->setEditText(Qs(port_.DevicePath()));
    pathButton_->setChecked(!port_.DevicePath().empty());
    const auto choosePath = [this] { pathButton_->setChecked(true); };
    connect(path_, &QComboBox::activated, this, choosePath);
    connect(path_->lineEdit(), &QLineEdit::textEdited, this, choosePath);
    auto* grid = static_cast<QGridLayout*>(group->layout());
    const int row = grid->rowCount();
    grid->addWidget(pathButton_, row, 0, Qt::AlignRight);
    grid->addWidget(path_, row, 1, 1, kColumns - 1);
}

void CPortDlg::accept() {
    const int chosen = buttons_->checkedId();
    if (chosen > 0) {
        port_.SetPortNumber(static_cast<std::uint8_t>(chosen));
    } else if (chosen == 0) {
        const std::string path = path_->currentText().trimmed().toStdString();
        // An empty path keeps the port as it was, like OK without a checked button.
        if (!path.empty()) link::ApplyPortChoice(port_, path);
    }
    QDialog::accept();
}

}  // namespace tarnwick
