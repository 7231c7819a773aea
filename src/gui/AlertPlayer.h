#pragma once

#include <QBuffer>
#include <QObject>
#include <span>

#include "core/sound/AlertSequence.h"

class QAudioSink;

namespace tarnwick {

// Plays tone steps on the default audio output without holding up the window; the samples
// are the ones alert-wav writes.
class AlertPlayer : public QObject {
    Q_OBJECT

public:
    explicit AlertPlayer(QObject* parent);
    ~AlertPlayer() override;

    enum class Start { Playing, Silent, Failed };
    // Playing: Finished follows. Silent: nothing to play. Failed: `error` says why.
    Start Play(std::span<const ToneStep> steps, QString& error);
    bool Playing() const { return sink_ != nullptr; }
    void Stop();

signals:
    void Finished();

private:
    QAudioSink* sink_ = nullptr;
    QBuffer buffer_;
};

}  // namespace tarnwick
