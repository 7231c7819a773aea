#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QAction;
class QWidget;

namespace tarnwick {

// While the radio or the board is busy the main window takes no command and no input: nothing
// typed, clicked or triggered may start a second command or edit the image under the transfer.
// Its commands are greyed meanwhile; input that arrives is thrown away, not replayed.
class TransferGuard : public QObject {
public:
    explicit TransferGuard(QWidget& window);
    ~TransferGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::vector<QPointer<QAction>> disabled_;
};

}  // namespace tarnwick
