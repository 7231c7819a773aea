// PLAY in the DTMF dialog sounds the configured sequence on the computer's audio: played
// into a null sink, recorded from its monitor, and each tone found again by its frequency.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>

#include "GuiHarness.h"
#include "core/app/MenuRules.h"
#include "core/features/AlertTone.h"
#include "core/features/Dtmf.h"
#include "core/sound/ToneGenerator.h"
#include "gui/CAlertTonePage.h"
#include "gui/CDtmfDlg.h"

namespace tarnwick::test {
namespace {

struct Tone {
    int hz;
    int ms;
};
// Tones with pauses between, so that each stands apart in the recording. It opens with a
// pause: a stream starting on the idle null sink is mixed into audio the sink has rendered
// ahead already, and its monitor, which never sees that rewritten part, would miss the start.
constexpr Tone kSequence[] = {{0, 300}, {600, 300},  {0, 150}, {1100, 300},
                              {0, 150}, {1900, 300}, {0, 150}, {850, 300}};

// The power of one frequency in the samples (Goertzel).
double Power(const std::vector<double>& x, double hz) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / kSampleRate);
    double s1 = 0, s2 = 0;
    for (double v : x) {
        const double s = v + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

double StrongestFrequency(const std::vector<double>& x) {
    double best = 0, bestPower = -1;
    for (double hz = 300; hz <= 3000; hz += 2) {
        const double p = Power(x, hz);
        if (p > bestPower) bestPower = p, best = hz;
    }
    return best;
}

struct Burst {
    std::size_t first, count;  // in samples
};

// Runs of 10 ms frames well above the noise.
std::vector<Burst> Bursts(const std::vector<double>& x) {
    constexpr std::size_t kFrame = kSampleRate / 100;
    std::vector<double> rms;
    for (std::size_t i = 0; i + kFrame <= x.size(); i += kFrame) {
        double sum = 0;
        for (std::size_t j = i; j < i + kFrame; ++j) sum += x[j] * x[j];
        rms.push_back(std::sqrt(sum / kFrame));
    }
    const double loudest = rms.empty() ? 0 : *std::max_element(rms.begin(), rms.end());
    std::vector<Burst> bursts;
    for (std::size_t f = 0; f < rms.size();) {
        if (rms[f] < loudest / 4) {
            ++f;
            continue;
        }
        std::size_t end = f;
        while (end < rms.size() && rms[end] >= loudest / 4) ++end;
        bursts.push_back({f * kFrame, (end - f) * kFrame});
        f = end;
    }
    return bursts;
}

// The program with a sequence in its image, and the sink's monitor being recorded.
class AlertPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        const QByteArray sink = qgetenv("TARNWICK_TEST_SINK");
        ASSERT_FALSE(sink.isEmpty()) << "run through tests/audio/with-pulseaudio.sh";
        ASSERT_TRUE(h_.started);
        h_.UseIdentity("RB180", 0x31);
        h_.Image()[off::DtmfAlertToneLevel] = 4;
        h_.Image()[off::DtmfCallAlert] = 2;
        recorder_.start("parecord", {"--raw", "--format=s16le", "--channels=1",
                                     QString("--rate=%1").arg(kSampleRate),
                                     "--device=" + QString::fromUtf8(sink) + ".monitor", Raw()});
        ASSERT_TRUE(recorder_.waitForStarted(5000));
        QTest::qWait(300);
    }

    void SetSequence(std::span<const Tone> tones) {
        for (int k = 0; k < kAlertTones; ++k) {
            const Tone t = k < static_cast<int>(tones.size()) ? tones[k] : Tone{0, 0};
            h_.Image()[off::AlertFrequencies + k] = static_cast<std::uint8_t>(t.hz / 10);
            h_.Image()[off::AlertLengths + k] = static_cast<std::uint8_t>(t.ms / 10);
        }
    }

    // Opens the alert page, presses PLAY and lets `then` go on.
    void Play(const std::function<void(CDtmfDlg&, QPushButton&)>& then) {
        ASSERT_TRUE(h_.RunDialog<CDtmfDlg>(cmd::Dtmf, [&](CDtmfDlg& dlg) {
            dlg.Tabs()->setCurrentIndex(2);
            QPushButton* play = dlg.AlertPage()->PlayButton();
            play->click();
            EXPECT_TRUE(play->isChecked());
            then(dlg, *play);
        }));
        EXPECT_TRUE(h_.messages.empty()) << h_.messages.front().text.toStdString();
    }

    std::vector<double> Recording() {
        QTest::qWait(300);
        ::kill(static_cast<pid_t>(recorder_.processId()), SIGINT);
        EXPECT_TRUE(recorder_.waitForFinished(5000));
        QFile file(Raw());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        std::vector<double> x(static_cast<std::size_t>(bytes.size()) / 2);
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                             static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8);
        return x;
    }

    QString Raw() const { return dir_.filePath("monitor.raw"); }

    GuiHarness h_;
    QTemporaryDir dir_;
    QProcess recorder_;
};

TEST_F(AlertPlayback, PlayIsHeardToneByToneInOrder) {
    SetSequence(kSequence);
    bool released = false;
    Play([&](CDtmfDlg& dlg, QPushButton& play) {
        play.click();  // a second PLAY while it sounds changes nothing
        EXPECT_TRUE(play.isChecked());
        released = QTest::qWaitFor([&play] { return !play.isChecked(); }, 10000);
        dlg.OkButton()->click();
    });
    EXPECT_TRUE(released);

    const std::vector<double> x = Recording();
    const std::vector<Burst> bursts = Bursts(x);
    std::vector<int> expected;
    for (const Tone& t : kSequence)
        if (t.hz) expected.push_back(t.hz);
    ASSERT_EQ(bursts.size(), expected.size()) << "samples recorded: " << x.size();
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        const Burst& b = bursts[i];
        // Each tone lasts its length, give or take the edges of the 10 ms frames.
        EXPECT_NEAR(b.count * 1000.0 / kSampleRate, 300, 30) << "tone " << i;
        const std::size_t margin = b.count / 6;
        const std::vector<double> middle(
            x.begin() + static_cast<std::ptrdiff_t>(b.first + margin),
            x.begin() + static_cast<std::ptrdiff_t>(b.first + b.count - margin));
        const double hz = StrongestFrequency(middle);
        EXPECT_NEAR(hz, expected[i], expected[i] * 0.02) << "tone " << i;
    }
}

TEST_F(AlertPlayback, ClosingTheDialogStopsTheSound) {
    const Tone longTone[] = {{0, 300}, {1000, 2500}, {1000, 2500}};
    SetSequence(longTone);
    Play([](CDtmfDlg& dlg, QPushButton&) {
        QTest::qWait(800);
        dlg.CancelButton()->click();
    });
    const std::vector<Burst> bursts = Bursts(Recording());
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_LT(bursts[0].count * 1000.0 / kSampleRate, 1000);
}

}  // namespace
}  // namespace tarnwick::test
