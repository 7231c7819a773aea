#include "gui/AlertPlayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include "core/sound/ToneGenerator.h"

namespace tarnwick {

namespace {
// The device is stopped once the samples are used up; this much silence after them lets
// the last tone leave the device's own buffer first.
constexpr int kTailMs = 300;
}  // namespace

AlertPlayer::AlertPlayer(QObject* parent) : QObject(parent) {}

AlertPlayer::~AlertPlayer() {
    Stop();
}

AlertPlayer::Start AlertPlayer::Play(std::span<const ToneStep> steps, QString& error) {
    Stop();
    std::vector<std::int16_t> samples = RenderSequence(steps);
    if (samples.empty()) return Start::Silent;
    samples.resize(samples.size() + StepSamples(kTailMs), 0);

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        error = "No Sound Output Device";
        return Start::Failed;
    }
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        error = "Sound output Cannot Open Device!";
        return Start::Failed;
    }
    buffer_.setData(reinterpret_cast<const char*>(samples.data()),
                    static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
    buffer_.open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(device, format, this);
    connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::IdleState ||
            (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError)) {
            Stop();
            emit Finished();
        }
    });
    sink_->start(&buffer_);
    if (sink_->error() != QAudio::NoError) {
        Stop();
        error = "Sound output Cannot Open Device!";
        return Start::Failed;
    }
    return Start::Playing;
}

void AlertPlayer::Stop() {
    if (sink_) {
        QAudioSink* sink = sink_;
        sink_ = nullptr;  // the state change that stop() reports is ours, not the end
        sink->stop();
        sink->deleteLater();
    }
    buffer_.close();
}

}  // namespace tarnwick
