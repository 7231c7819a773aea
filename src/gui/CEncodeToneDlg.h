#pragma once

#include "gui/CFeatureDlg.h"

namespace tarnwick {

class ToneEditor;

// Types the channel's encode tone; OK stores it by the rules of a typed tone.
class CEncodeToneDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CEncodeToneDlg(CMR5190Doc& doc, int channel, QWidget* parent);

    ToneEditor* Tone() const { return tone_; }

    void accept() override;

private:
    int channel_;
    ToneEditor* tone_;
};

}  // namespace tarnwick
