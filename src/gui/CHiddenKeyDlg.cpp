/*
 * Service page for the key functions: one list per key, with the channel keys labelled by name and
 * the programmable keys by a RadioPicture. Each list's codes come from ServiceKeyCodes and are
 * filled once at construction. A choice writes its code straight into the image at
 * kServiceKeyFirst plus the field, and Refresh selects the stored code in each list.
 */
#include "gui/CHiddenKeyDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "gui/RadioPicture.h"
#include "gui/Texts.h"

namespace tarnwick {

CHiddenKeyDlg::CHiddenKeyDlg(CHidden& sheet) : CHiddenPage(sheet) {
    auto* grid = new QGridLayout(this);
    for (int field = 0; field < kServiceKeys; ++field) {
        QComboBox* key = NewList(QString("key%1").arg(field));
        // The entry names are looked up in the image once, here, and not rebuilt when the page
        // refreshes.
        for (std::uint8_t code : ServiceKeyCodes(field))
            key->addItem(Tr(ServiceKeyName(Image(), code).textId), code);
        // The channel keys by their names, the programmable keys by their symbols.
        if (field < kChannelKeys)
            grid->addWidget(new QLabel(Tr(txt::ServiceKeyLabel1 + 2 * field), this), field, 0);
        else
            grid->addWidget(new RadioPicture(this, field - kChannelKeys + 1), field, 0);
        grid->addWidget(key, field, 1);
        connect(key, &QComboBox::activated, this, [this, field](int index) {
            // The item data is written unchanged, with no refresh, since no other key depends on
            // it.
            Image()[kServiceKeyFirst + field] =
                static_cast<std::uint8_t>(Key(field)->itemData(index).toInt());
        });
        keys_[field] = key;
        order_.push_back(key);
    }
    grid->setColumnStretch(1, 1);
    // The stretch row below the last key keeps the keys packed at the top.
    grid->setRowStretch(kServiceKeys, 1);
}

void CHiddenKeyDlg::Refresh() {
    for (int field = 0; field < kServiceKeys; ++field) {
        const std::uint8_t stored = Image()[kServiceKeyFirst + field];
        const SettingChoice& name = ServiceKeyName(Image(), stored);
        // Any code without a name is no function, the list's last entry.
        const bool none =
            name.textId == ServiceKeyName(Image(), ServiceKeyCodes(field).back()).textId;
        // A stored code that is not in the list leaves no selection, and Select shows its name as
        // placeholder text.
        Select(Key(field), none ? ServiceKeyCodes(field).back() : stored, Tr(name.textId));
    }
}

}  // namespace tarnwick
