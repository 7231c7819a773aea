/*
 * Builds the Port dialog in one of two forms, chosen at compile time. On Windows it is a grid of
 * numbered radio buttons. Elsewhere it is a list of serial device paths with an editable path
 * field kept in step with it. The constructor fills a group box with one form, then adds OK and
 * Cancel. accept() tells the forms apart by whether path_ was created, and writes to the shared
 * CCommPort only on OK; Cancel leaves the port untouched.
 */
#include "gui/CPortDlg.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "core/app/HelpContexts.h"
#include "core/link/LinkTexts.h"
#include "core/link/PortChoice.h"
#include "core/link/SerialDeviceInfo.h"
#include "core/text/TextIds.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/RadioDialogKeys.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
// Each port button's object name is kFirstButtonId + n - 1, so port 1 is named "1000" and port 3
// "1002".
constexpr int kFirstButtonId = 1000;
constexpr int kColumns = 4;

// Driver, USB strings and latency timer, so a user can see why a cable is slow.
QString DeviceToolTip(const link::SerialDeviceInfo& info) {
    QStringList lines;
    for (const auto& part : link::DescribeForUser(info, Tr(link::txt::PortDriverLabel).toStdString(),
                                                  Tr(link::txt::PortLatencyLabel).toStdString()))
        lines << Qs(part);
    return lines.join('\n');
}

// The path, then what the adapter calls itself.
QListWidgetItem* DeviceItem(const std::string& path) {
    const link::SerialDeviceInfo info = link::DescribeSerialDevice(path);
    QString text = Qs(path);
    // If both USB strings are empty, the joined text is a lone blank that trimming empties, so the
    // item shows the path alone.
    const QString usb = Qs(info.manufacturer + ' ' + info.product).trimmed();
    if (!usb.isEmpty()) text += QStringLiteral("   ") + usb;
    auto* item = new QListWidgetItem(text);
    // The bare path is kept as item data because the shown text may carry the USB name after it.
    // Both the path field and the typed-path matching read this data.
    item->setData(Qt::UserRole, Qs(path));
    item->setToolTip(DeviceToolTip(info));
    return item;
}
}  // namespace

CPortDlg::CPortDlg(link::CCommPort& port, QWidget* parent)
    : QDialog(parent),
      port_(port),
      ok_(new QPushButton(Tr(txt::Ok), this)),
      cancel_(new QPushButton(Tr(txt::Cancel), this)) {
    SetHelpContext(this, help::ctx::Port);
    setWindowTitle(Tr(link::txt::PortDialogCaption));
    auto* group = new QGroupBox(Tr(link::txt::PortDialogCaption), this);
    group->setObjectName("1208");
    auto* grid = new QGridLayout(group);
#ifdef _WIN32
    AddNumberedPorts(grid, group);
#else
    AddDevicePaths(grid, group);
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

void CPortDlg::AddNumberedPorts(QGridLayout* grid, QWidget* group) {
    buttons_ = new QButtonGroup(this);
    const link::PortProbe probe = link::ProbePorts(port_);
    for (int n = 1; n <= link::CCommPort::kHighestOfferedPort; ++n) {
        auto* b = new QRadioButton(Tr(link::txt::PortButton(n)), group);
        b->setObjectName(QString::number(kFirstButtonId + n - 1));
        // Ports the probe could not open stay listed but disabled, and they get no tool tip.
        // probe.checked ticks at most the one button whose number equals it.
        b->setEnabled(probe.available[n - 1]);
        if (probe.available[n - 1])
            b->setToolTip(DeviceToolTip(
                link::DescribeSerialDevice(link::CCommPort::NumberedDeviceName(n))));
        b->setChecked(probe.checked == n);
        buttons_->addButton(b, n);
        // Ports fill rows of four. For example, port 6 lands at row (6-1)/4 = 1, column (6-1)%4 =
        // 1.
        grid->addWidget(b, (n - 1) / kColumns, (n - 1) % kColumns);
        ports_[n - 1] = b;
    }
}

// The devices present, with the configured one even when it is no usual serial device.
void CPortDlg::AddDevicePaths(QGridLayout* grid, QWidget* group) {
    devices_ = new QListWidget(group);
    devices_->setObjectName("deviceList");
    devices_->setMinimumSize(420, 120);
    const std::string configured = port_.DeviceName();
    std::vector<std::string> present = link::ListSerialDevices();
    // The configured path is added when it exists but the listing missed it, so a pseudo-terminal
    // still appears and can be selected.
    if (QFileInfo::exists(Qs(configured)) &&
        std::find(present.begin(), present.end(), configured) == present.end())
        present.push_back(configured);
    for (const std::string& d : present) devices_->addItem(DeviceItem(d));
    devices_->setEnabled(devices_->count() > 0);

    path_ = new QLineEdit(Qs(configured), group);
    path_->setObjectName("devicePath");
    auto* label = new QLabel(Tr(link::txt::PortPathLabel), group);
    label->setBuddy(path_);
    grid->addWidget(devices_, 0, 0, 1, 2);
    grid->addWidget(label, 1, 0);
    grid->addWidget(path_, 1, 1);

    const auto selectTyped = [this](const QString& text) {
        // Signals are blocked so that selecting an item here does not fire currentItemChanged and
        // rewrite the field being typed in. Clearing the current item first leaves nothing
        // selected when no path matches.
        const QSignalBlocker quiet(devices_);
        devices_->setCurrentItem(nullptr);
        for (int i = 0; i < devices_->count(); ++i)
            if (devices_->item(i)->data(Qt::UserRole).toString() == text.trimmed())
                devices_->setCurrentItem(devices_->item(i));
    };
    selectTyped(path_->text());
    // textEdited fires only on user edits, so the setText from the list handler below does not
    // loop back into selectTyped.
    connect(path_, &QLineEdit::textEdited, this, selectTyped);
    connect(devices_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) path_->setText(item->data(Qt::UserRole).toString());
    });
    connect(devices_, &QListWidget::itemActivated, this, &CPortDlg::accept);
    devices_->setFocus();
}

void CPortDlg::accept() {
    if (path_) {
        AcceptPath();
        return;
    }
    // checkedId() is -1 when no button is checked, so the port number changes only for a real
    // choice.
    const int chosen = buttons_->checkedId();
    if (chosen > 0) port_.SetPortNumber(static_cast<std::uint8_t>(chosen));
    QDialog::accept();
}

// A device this user may not open is refused here, with the way to fix it, rather than
// at the first Read.
void CPortDlg::AcceptPath() {
    const std::string path = path_->text().trimmed().toStdString();
    // An empty or unchanged path keeps the port as it was, like OK without a checked button.
    if (path.empty() || path == port_.DeviceName()) {
        QDialog::accept();
        return;
    }
    // On a permission refusal the dialog stays open after the warning, with the path selected for
    // correction.
    if (link::OpenDeniedForPermission(path)) {
        MessageService::Show(this, {Tr(link::txt::PortPermission) + '\n' + Qs(path),
                                    Tr(link::txt::ErrorCaption), QMessageBox::Warning});
        path_->setFocus();
        path_->selectAll();
        return;
    }
    link::ApplyPortChoice(port_, path);
    QDialog::accept();
}

}  // namespace tarnwick
