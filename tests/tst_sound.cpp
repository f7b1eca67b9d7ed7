#include "acoustics/PlayingFrequencies.h"
#include "base/AppError.h"
#include "sound/HeardNote.h"
#include "tests/SynthesisedNote.h"
#include "tests/TempFolder.h"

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
