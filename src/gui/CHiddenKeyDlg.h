#pragma once

#include <array>

#include "core/trunking/ServiceSheet.h"
#include "gui/CHiddenPage.h"

namespace tarnwick {

// The functions of the four channel keys and of the two programmable keys.
class CHiddenKeyDlg : public CHiddenPage {
    Q_OBJECT

public:
    explicit CHiddenKeyDlg(CHidden& sheet);

    QComboBox* Key(int field) const { return keys_[field]; }  // 0..5
    void Refresh() override;

private:
    std::array<QComboBox*, kServiceKeys> keys_{};
};

}  // namespace tarnwick
