#include "acoustics/PlayingFrequencies.h"
#include "base/AppError.h"
#include "sound/HarmonicPhase.h"
#include "sound/HeardNote.h"
#include "sound/LiveTuner.h"
#include "tests/CommandRun.h"
#include "tests/SynthesisedNote.h"
#include "tests/TempFolder.h"

#include <QDir>
#include <QTest>

using namespace tolvane;

Q_DECLARE_METATYPE(SynthesisedNote)
Q_DECLARE_METATYPE(std::vector<SynthesisedNote>)

// Recordings heard as a tuner would hear them, to the cent a maker tunes by: notes made sample
// by sample (so their pitch is known exactly), written by libsndfile, read and heard back.
class SoundTest : public QObject {
    Q_OBJECT

private slots:
    void heardWithinACent_data() {
        QTest::addColumn<SynthesisedNote>("note");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("format");
        const SynthesisedNote pure{};
        // Tsu of 1.8 with a flute's harmonics, breath 30 dB down, vibrato and an attack.
        const SynthesisedNote played{349.23, {1, 0.6, 0.3, 0.15}, 8, 5.5, 0.03, 0.15, 0.2, 3, 0.2};
        // Kan: the second harmonic stronger than the first, as the jet drives it.
        const SynthesisedNote kan{587.33, {0.5, 1, 0.4, 0.2}, 8, 6.5, 0.05, 0.2, 0.2, 2.5, 0};
        QTest::newRow("pure tone") << pure << 44100 << 1 << int(SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        QTest::newRow("harmonics, noise, vibrato, attack: WAV 44.1 kHz mono")
            << played << 44100 << 1 << int(SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        QTest::newRow("kan, second harmonic stronger: FLAC 48 kHz stereo")
            << kan << 48000 << 2 << int(SF_FORMAT_FLAC | SF_FORMAT_PCM_24);
        QTest::newRow("ro of 2.4, Ogg Vorbis 44.1 kHz")
            << SynthesisedNote{220.0, {1, 0.5, 0.3}, 6, 5, 0.02, 0.1, 0.1, 2, 0.3} << 44100 << 1
            << int(SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    }
    void heardWithinACent() {
        QFETCH(SynthesisedNote, note);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, format);
        TempFolder folder;
        const std::string path = folder.stdPath("note");
        QVERIFY(WriteSound(path, Synthesise({note}, rate), rate, channels, format));
        const HeardNote heard = HearNote(ReadRecording(path));
        // A maker needs a cent; the frames' median alone misses kan by 0.8 c, so ask for a
        // quarter of one.
        QVERIFY2(
            std::abs(Cents(heard.hz, note.hz)) < 0.25,
            qPrintable(QStringLiteral("%1 Hz for %2 Hz").arg(heard.hz, 0, 'f', 4).arg(note.hz)));
        // The steady part: past the attack, before the release.
        QVERIFY2(heard.fromS >= note.silenceS + note.attackS &&
                     heard.toS <= note.silenceS + note.seconds - note.releaseS + 0.05,
                 qPrintable(QStringLiteral("%1–%2 s").arg(heard.fromS).arg(heard.toS)));
    }

    // Notes as players hold them are heard at their mean, as a needle settles on it: within 1 c
    // of the mean instantaneous frequency of the held part (known sample by sample), the same at
    // 44.1 and 48 kHz, with the vibrato's depth and rate.
    void heldNotesAtTheirMean_data() {
        QTest::addColumn<SynthesisedNote>("note");
        QTest::addColumn<double>("vibratoCents"); // the depth told, 0 for none
        SynthesisedNote piccolo{1174.66, {1, 0.3, 0.1}, 15, 2.8, 0.02, 0.15, 0.2, 4, 0.2};
        piccolo.vibratoSecondCents = 6; // sits high, dips deep
        piccolo.vibratoWobble = 0.2;
        SynthesisedNote midway{440, {1, 0.5, 0.25, 0.12}, 22, 5, 0.03, 0.2, 0.2, 4, 0.2};
        midway.vibratoFromS = 2;
        SynthesisedNote late{293.66, {1, 0.6, 0.3}, 10, 6, 0.03, 0.2, 0.2, 4, 0.2};
        late.vibratoFromS = 3;
        SynthesisedNote drifting{220, {1, 0.1, 0.6, 0.1, 0.4}, 0, 5, 0.01, 0.3, 0.3, 5, 0.2};
        drifting.driftCents = 8;
        // Breath noise louder in the upper harmonics' band than they are: weighted by h²·A²,
        // the weak ones count little.
        SynthesisedNote breathy{349.23, {1, 0.05, 0.02, 0.01}, 0, 5, 0.15, 0.2, 0.2, 3, 0.2};
        QTest::newRow("piccolo: deep, uneven vibrato") << piccolo << 15.0;
        QTest::newRow("shakuhachi: ±22 c from mid-note") << midway << 22.0;
        QTest::newRow("±10 c starting late") << late << 10.0;
        QTest::newRow("clarinet: a slow drift") << drifting << 0.0;
        QTest::newRow("steady, breathy") << breathy << 0.0;
    }
    void heldNotesAtTheirMean() {
        QFETCH(SynthesisedNote, note);
        QFETCH(double, vibratoCents);
        TempFolder folder;
        std::vector<double> heardHz;
        for (const int rate : {44100, 48000}) {
            std::vector<double> truth;
            const std::string path = folder.stdPath("note.wav");
            QVERIFY(WriteSound(path, Synthesise({note}, rate, &truth), rate, 1,
                               SF_FORMAT_WAV | SF_FORMAT_PCM_24));
            const HeardNote heard = HearNote(ReadRecording(path));
            const auto meanOver = [&](double fromS, double toS) {
                double sum = 0;
                const std::size_t a = std::size_t(fromS * rate), b = std::size_t(toS * rate);
                for (std::size_t n = a; n < b; ++n)
                    sum += truth[n];
                return sum / double(b - a);
            };
            const double held = meanOver(note.silenceS + note.attackS + 0.1,
                                         note.silenceS + note.seconds - note.releaseS - 0.1);
            const QString what =
                QStringLiteral("%1 Hz: %2 c from the held part's mean, %3 c from "
                               "the span's (%4–%5 s), vibrato %6 c at %7 Hz")
                    .arg(rate)
                    .arg(Cents(heard.hz, held), 0, 'f', 3)
                    .arg(Cents(heard.hz, meanOver(heard.fromS, heard.toS)), 0, 'f', 3)
                    .arg(heard.fromS)
                    .arg(heard.toS)
                    .arg(heard.vibratoCents)
                    .arg(heard.vibratoHz);
            QVERIFY2(std::abs(Cents(heard.hz, held)) < (vibratoCents > 0 ? 1 : 0.25),
                     qPrintable(what));
            // What it says it heard is the mean of the span it names, its ends weighed less.
            QVERIFY2(std::abs(Cents(heard.hz, meanOver(heard.fromS, heard.toS))) < 0.5,
                     qPrintable(what));
            if (vibratoCents > 0) {
                QVERIFY2(std::abs(heard.vibratoCents / vibratoCents - 1) < 0.2, qPrintable(what));
                QVERIFY2(std::abs(heard.vibratoHz / note.vibratoHz - 1) < 0.1, qPrintable(what));
            } else {
                QVERIFY2(heard.vibratoCents == 0, qPrintable(what));
            }
            heardHz.push_back(heard.hz);
        }
        QVERIFY2(std::abs(Cents(heardHz[0], heardHz[1])) < 0.2,
                 qPrintable(QString::number(Cents(heardHz[0], heardHz[1]))));
    }

    // A note whose fundamental is too weak to read is read from its harmonics, each weighted by
    // the inverse of its scatter. Over white noise harmonic h reads the pitch h times finer, so
    // five equal harmonics 2–6 read together scatter √(6²/Σh²) = 0.63 as much as the 6th alone
    // when weighted by h²·A², and 0.85 as much when weighted by A² alone.
    void weakFundamentalReadFromItsHarmonics() {
        const double rate = 44100;
        const auto scatter = [&](const std::vector<double>& harmonics) {
            double squares = 0;
            const int trials = 200;
            for (int trial = 0; trial < trials; ++trial) {
                std::mt19937 random(std::uint32_t(trial + 1));
                std::normal_distribution<double> gauss(0, 1);
                const double hz = 300 + trial;
                Recording recording;
                recording.rate = rate;
                for (int n = 0; n < int(0.3 * rate); ++n) {
                    double value = 0.5 * gauss(random);
                    for (std::size_t h = 0; h < harmonics.size(); ++h)
                        value += harmonics[h] *
                                 std::sin(double(h + 1) * 2 * std::numbers::pi * hz * n / rate);
                    recording.samples.push_back(float(0.1 * value));
                }
                const double cents = Cents(
                    MeanPitchOf(recording, 0, recording.samples.size(), hz * std::exp2(10.0 / 1200))
                        .hz,
                    hz);
                squares += cents * cents;
            }
            return std::sqrt(squares / trials);
        };
        const double sixthAlone = scatter({0, 0, 0, 0, 0, 1});
        const double together = scatter({0, 1, 1, 1, 1, 1});
        QVERIFY2(together < 0.72 * sixthAlone,
                 qPrintable(QStringLiteral("%1 c together, %2 c from the 6th alone")
                                .arg(together)
                                .arg(sixthAlone)));
    }

    // What holds no one steady note is refused with the reason and the time looked at.
    void refused_data() {
        QTest::addColumn<std::vector<SynthesisedNote>>("notes");
        QTest::addColumn<QString>("message");
        QTest::newRow("silence") << std::vector<SynthesisedNote>{{440, {0}, 0, 5, 0, 0, 0, 2, 0}}
                                 << "silence from 0 to 2.00 s";
        QTest::newRow("two notes")
            << std::vector<SynthesisedNote>{{293.66, {1, 0.5}, 0, 5, 0, 0.05, 0.05, 1.2, 0},
                                            {329.63, {1, 0.5}, 0, 5, 0, 0.05, 0.05, 1.2, 0}}
            << "two notes: 293.";
        QTest::newRow("hiss at -70 dBFS")
            << std::vector<SynthesisedNote>{{440, {0}, 0, 5, 0.001, 0, 0, 2, 0}}
            << "silence from 0 to 2.00 s";
        QTest::newRow("breath alone")
            << std::vector<SynthesisedNote>{{440, {0}, 0, 5, 1, 0, 0, 2, 0}}
            << "no steady pitch from 0 to 2.00 s";
        QTest::newRow("too short")
            << std::vector<SynthesisedNote>{{440, {1}, 0, 5, 0, 0, 0, 0.02, 0}} << "too short";
    }
    void refused() {
        QFETCH(std::vector<SynthesisedNote>, notes);
        QFETCH(QString, message);
        TempFolder folder;
        const std::string path = folder.stdPath("note.wav");
        QVERIFY(
            WriteSound(path, Synthesise(notes, 44100), 44100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        try {
            HearNote(ReadRecording(path));
            QFAIL("heard a note");
        } catch (const AppError& error) {
            QVERIFY2(QString::fromStdString(error.text().English()).contains(message),
                     error.what());
        }
    }

    // What a file holds is read, whatever its header claims: a FLAC streamed without its length
    // (a total of 0 samples), and a note in the right channel alone.
    void readAsItIs() {
        TempFolder folder;
        const SynthesisedNote note{392, {1, 0.5}, 0, 5, 0.01, 0.1, 0.1, 2, 0.2};
        const std::vector<double> samples = Synthesise({note}, 44100);
        const std::string flac = folder.stdPath("streamed.flac");
        QVERIFY(WriteSound(flac, samples, 44100, 1, SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
        QByteArray bytes = folder.read("streamed.flac");
        // STREAMINFO follows "fLaC" and its block header; its total samples are the low 36 bits
        // of the 8 bytes from its 10th.
        QVERIFY(bytes.startsWith("fLaC") && bytes.size() > 26);
        bytes[21] = char(bytes[21] & 0xF0);
        for (int i = 22; i < 26; ++i)
            bytes[i] = 0;
        folder.write("streamed.flac", bytes);
        QVERIFY2(std::abs(Cents(HearNote(ReadRecording(flac)).hz, 392)) < 0.25, "streamed");

        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 2;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        const std::string right = folder.stdPath("right.wav");
        SNDFILE* file = sf_open(right.c_str(), SFM_WRITE, &info);
        QVERIFY(file);
        std::vector<double> frames;
        for (const double sample : samples)
            frames.insert(frames.end(), {0.0, sample});
        sf_writef_double(file, frames.data(), sf_count_t(samples.size()));
        sf_close(file);
        QVERIFY2(std::abs(Cents(HearNote(ReadRecording(right)).hz, 392)) < 0.25, "right");
    }

    // A recording the program cannot hear is refused with what is wrong, naming the file.
    void recordingsRefused() {
        TempFolder folder;
        const std::string slow = folder.stdPath("slow.wav");
        QVERIFY(WriteSound(slow, Synthesise({{392, {1}}}, 6000), 6000, 1,
                           SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        QDir(folder.path(QString())).mkpath("take.wav");
        const std::pair<std::string, std::string> cases[] = {
            {slow, "a recording at 6000 samples per second cannot be heard"},
            {folder.stdPath("take.wav"), "a folder, not a file"}};
        for (const auto& [path, message] : cases) {
            try {
                ReadRecording(path);
                QFAIL(path.c_str());
            } catch (const AppError& error) {
                QCOMPARE(error.path(), path);
                QCOMPARE(error.AfterPath().English(), message);
            }
        }
    }

    // `tolvane-chart --hear` tells each recording's pitch, note, span and vibrato, the same
    // reading as the played notes get; one that holds no note is refused with its reason, the
    // others still told, and the run ends 1.
    void heardByTheCommand() {
        TempFolder folder;
        const SynthesisedNote tsu{349.23, {1, 0.6, 0.3, 0.15}, 8, 5.5, 0.03, 0.15, 0.2, 3, 0.2};
        const SynthesisedNote kan{587.33, {0.5, 1, 0.4, 0.2}, 0, 5, 0.02, 0.2, 0.2, 2.5, 0};
        QVERIFY(WriteSound(folder.stdPath("tsu.wav"), Synthesise({tsu}, 44100), 44100, 1,
                           SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        QVERIFY(WriteSound(folder.stdPath("kan.flac"), Synthesise({kan}, 48000), 48000, 2,
                           SF_FORMAT_FLAC | SF_FORMAT_PCM_24));
        QVERIFY(WriteSound(folder.stdPath("silence.wav"), Synthesise({{440, {0}}}, 44100), 44100, 1,
                           SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        QVERIFY(WriteSound(folder.stdPath("two.wav"),
                           Synthesise({{293.66, {1}, 0, 5, 0, 0.05, 0.05, 1.2, 0},
                                       {329.63, {1}, 0, 5, 0, 0.05, 0.05, 1.2, 0}},
                                      44100),
                           44100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        QVERIFY(WriteSound(folder.stdPath("noise.wav"), Synthesise({{440, {0}, 0, 5, 1}}, 44100),
                           44100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        const HeardNote expected = HearNote(ReadRecording(folder.stdPath("tsu.wav")));

        const CommandResult heard = Run({"--hear", "--language", "en", "--a4", "442",
                                         folder.path("tsu.wav"), folder.path("kan.flac")},
                                        folder.path(QString()));
        QCOMPARE(heard.status, 0);
        const QStringList lines = heard.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(folder.path("tsu.wav") +
                                     QStringLiteral(": %1 Hz, F4 ").arg(expected.hz, 0, 'f', 2)) &&
                     lines[0].contains(QStringLiteral(" c at A4 442 Hz, heard from %1 to %2 s, "
                                                      "vibrato ±")
                                           .arg(expected.fromS, 0, 'f', 2)
                                           .arg(expected.toS, 0, 'f', 2)),
                 qPrintable(lines[0]));
        // 587.33 Hz is D5 at 440 Hz, 7.9 c flat of it at 442.
        const double kanHz = HearNote(ReadRecording(folder.stdPath("kan.flac"))).hz;
        const double flat = std::round(10 * Cents(kanHz, 440 * std::exp2(5 / 12.0) * 442 / 440));
        QVERIFY(flat <= -78 && flat >= -79);
        QVERIFY2(lines[1].contains(QStringLiteral(": %1 Hz, D5 %2 c at A4 442 Hz")
                                       .arg(kanHz, 0, 'f', 2)
                                       .arg(flat / 10, 0, 'f', 1)) &&
                     lines[1].endsWith(", no vibrato"),
                 qPrintable(lines[1]));

        const CommandResult refused =
            Run({"--hear", "--language", "en", folder.path("silence.wav"), folder.path("tsu.wav"),
                 folder.path("two.wav"), folder.path("noise.wav")},
                folder.path(QString()));
        QCOMPARE(refused.status, 1);
        const CommandResult unnamed =
            Run({"--hear", "--language", "en", ""}, folder.path(QString()));
        QCOMPARE(unnamed.status, 2);
        QVERIFY2(unnamed.err.contains("--hear needs the names of recordings, not an empty one"),
                 qPrintable(unnamed.err));
        QCOMPARE(refused.out.count('\n'), 1);
        for (const QString& reason : {folder.path("silence.wav") + ": silence from 0 to",
                                      folder.path("two.wav") + ": two notes: 293.",
                                      folder.path("noise.wav") + ": no steady pitch from 0 to"})
            QVERIFY2(refused.err.contains("tolvane-chart: " + reason), qPrintable(refused.err));
    }

    // The live tuner, fed 50 ms at a time: a steady note read within 0.2 c and steady, one with
    // an even ±8 c vibrato steady with its vibrato told, and an attack that glides up from 150 c
    // below never shown as the note. Whether it holds still and its vibrato are told only once
    // the note has sounded a second, never judged on the silence or the glide before it.
    void liveTuner_data() {
        QTest::addColumn<SynthesisedNote>("note");
        QTest::addColumn<double>("vibratoCents");
        QTest::addColumn<double>("silenceS"); // before the note
        QTest::newRow("steady") << SynthesisedNote{349.23, {1, 0.6, 0.3, 0.15}, 0, 5.5, 0.02} << 0.0
                                << 0.0;
        QTest::newRow("a pure tone") << SynthesisedNote{440, {1}, 0, 5.5, 0} << 0.0 << 0.0;
        QTest::newRow("a high pure tone") << SynthesisedNote{1174.66, {1}, 0, 5.5, 0} << 0.0 << 0.0;
        QTest::newRow("kan of tsu")
            << SynthesisedNote{698.46, {0.6, 1, 0.3}, 0, 5.5, 0.01} << 0.0 << 0.0;
        QTest::newRow("±8 c vibrato")
            << SynthesisedNote{349.23, {1, 0.6, 0.3, 0.15}, 8, 5.5, 0.02} << 8.0 << 0.0;
        QTest::newRow("±6 c vibrato after silence")
            << SynthesisedNote{258, {1, 0.6, 0.3}, 6, 5.5, 0.01, 0.1, 0.1, 4} << 6.0 << 0.5;
        SynthesisedNote attack{587.33, {0.5, 1, 0.3}, 0, 5.5, 0.02, 0.2};
        attack.attackCents = 150;
        QTest::newRow("an attack from 150 c below") << attack << 0.0 << 0.0;
    }
    void liveTuner() {
        QFETCH(SynthesisedNote, note);
        QFETCH(double, vibratoCents);
        QFETCH(double, silenceS);
        constexpr int kRate = 44100;
        const std::vector<double> samples = Synthesise({note}, kRate);
        std::vector<float> sound(std::size_t(silenceS * kRate), 0.0f);
        sound.insert(sound.end(), samples.begin(), samples.end());
        LiveTuner tuner(kRate);
        std::optional<TunerReading> last;
        for (std::size_t at = 0; at + kRate / 20 <= sound.size(); at += kRate / 20) {
            tuner.Feed(sound.data() + at, kRate / 20);
            if (const std::optional<TunerReading> now = tuner.Now()) {
                const QString when = QStringLiteral("%1 Hz at %2 s, vibrato %3 c")
                                         .arg(now->hz)
                                         .arg(double(at) / kRate)
                                         .arg(now->vibratoCents);
                QVERIFY2(std::abs(Cents(now->hz, note.hz)) < 30, qPrintable(when));
                if (!now->judged)
                    QVERIFY2(!now->steady && now->vibratoCents == 0, qPrintable(when));
                else if (vibratoCents > 0)
                    QVERIFY2(std::abs(now->vibratoCents / vibratoCents - 1) < 0.25,
                             qPrintable(when));
                last = now;
            }
        }
        QVERIFY(last);
        const QString what = QStringLiteral("%1 Hz, drift %2 c, vibrato %3 c at %4 Hz")
                                 .arg(last->hz, 0, 'f', 3)
                                 .arg(last->driftCents)
                                 .arg(last->vibratoCents)
                                 .arg(last->vibratoHz);
        QVERIFY2(std::abs(Cents(last->hz, note.hz)) < (vibratoCents > 0 ? 3 : 0.2),
                 qPrintable(what));
        QVERIFY2(last->judged && last->steady, qPrintable(what));
        QVERIFY2(vibratoCents > 0 ? std::abs(last->vibratoCents / vibratoCents - 1) < 0.2
                                  : last->vibratoCents == 0,
                 qPrintable(what));
    }

    // A file that is no sound is refused, naming it.
    void unreadable() {
        TempFolder folder;
        folder.write("text.wav", "not a sound\n");
        try {
            ReadRecording(folder.stdPath("text.wav"));
            QFAIL("read a text as sound");
        } catch (const AppError& error) {
            QCOMPARE(error.path(), folder.stdPath("text.wav"));
            QVERIFY2(std::string(error.what()).find("not a sound file") != std::string::npos,
                     error.what());
        }
    }
};

QTEST_GUILESS_MAIN(SoundTest)
#include "tst_sound.moc"
