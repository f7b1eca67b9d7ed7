<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Usage</name>
    <message>
        <source>The Tolvane workbench: a shakuhachi&apos;s bore, tuning, where to ream, bench sheet and template, from its flute file or the files named.</source>
        <translation>The Tolvane workbench: a shakuhachi&apos;s bore, tuning, where to ream, bench sheet and template, from its flute file or the files named.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>A flute file (*.tolvane), or gauge, profile, holes, fingerings or marks files.</source>
        <translation>A flute file (*.tolvane), or gauge, profile, holes, fingerings or marks files.</translation>
    </message>
    <message>
        <source>The language of the window, its pages and messages, ja or en (default: the locale&apos;s).</source>
        <translation>The language of the window, its pages and messages, ja or en (default: the locale&apos;s).</translation>
    </message>
    <message>
        <source>--language must be ja or en, not &quot;%1&quot;</source>
        <translation>--language must be ja or en, not &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>tolvane::BorePlotView</name>
    <message>
        <source>Wheel: zoom · drag: pan · right drag or Shift+drag: zoom to a box · double click: the whole bore</source>
        <translation>Wheel: zoom · drag: pan · right drag or Shift+drag: zoom to a box · double click: the whole bore</translation>
    </message>
</context>
<context>
    <name>tolvane::DecisionTab</name>
    <message>
        <source>Nothing to show until this is mended:
%1</source>
        <translation>Nothing to show until this is mended:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Working it out… %n evaluations of the model</source>
        <translation>
            <numerusform>Working it out… %n evaluation of the model</numerusform>
            <numerusform>Working it out… %n evaluations of the model</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Working it out… %n evaluations of the model, the best so far within %1 c (rms)</source>
        <translation>
            <numerusform>Working it out… %n evaluation of the model, the best so far within %1 c (rms)</numerusform>
            <numerusform>Working it out… %n evaluations of the model, the best so far within %1 c (rms)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::DecisionView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Working it out…</source>
        <translation>Working it out…</translation>
    </message>
</context>
<context>
    <name>tolvane::HoleDesignTab</name>
    <message>
        <source>Design holes</source>
        <translation>Design holes</translation>
    </message>
    <message>
        <source>diameters (places kept)</source>
        <translation>diameters (places kept)</translation>
    </message>
    <message>
        <source>places (diameters kept)</source>
        <translation>places (diameters kept)</translation>
    </message>
    <message>
        <source>diameters and places</source>
        <translation>diameters and places</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>How much a kan&apos;s cents count against an otsu&apos;s: 0 leaves kan out, 1 counts both alike</source>
        <translation>How much a kan&apos;s cents count against an otsu&apos;s: 0 leaves kan out, 1 counts both alike</translation>
    </message>
    <message>
        <source>Kan weight:</source>
        <translation>Kan weight:</translation>
    </message>
    <message>
        <source>Own hole sizes</source>
        <translation>Own hole sizes</translation>
    </message>
    <message>
        <source>Smallest:</source>
        <translation>Smallest:</translation>
    </message>
    <message>
        <source>Largest:</source>
        <translation>Largest:</translation>
    </message>
    <message>
        <source>Apply to the holes…</source>
        <translation>Apply to the holes…</translation>
    </message>
    <message>
        <source>Save the holes file…</source>
        <translation>Save the holes file…</translation>
    </message>
    <message>
        <source>A step in mm (every 0.5 mm), or the sizes you have, smallest first (8,8.5,9.2,10)</source>
        <translation>A step in mm (every 0.5 mm), or the sizes you have, smallest first (8,8.5,9.2,10)</translation>
    </message>
    <message>
        <source>Drills:</source>
        <translation>Drills:</translation>
    </message>
    <message>
        <source>Unchecked: %1 to %2 mm at 18 sun, scaled like the bore</source>
        <translation>Unchecked: %1 to %2 mm at 18 sun, scaled like the bore</translation>
    </message>
    <message>
        <source>The drills are a step of %1 to %2 mm, or sizes of %3 to %4 mm, smallest first, separated by commas.</source>
        <translation>The drills are a step of %1 to %2 mm, or sizes of %3 to %4 mm, smallest first, separated by commas.</translation>
    </message>
    <message>
        <source>Finds the holes&apos; diameters (or places) with which every fingering plays its note, within %1–%2 mm at 18 sun, scaled like the bore.</source>
        <translation>Finds the holes&apos; diameters (or places) with which every fingering plays its note, within %1–%2 mm at 18 sun, scaled like the bore.</translation>
    </message>
    <message>
        <source>The flute was played, so its holes are drilled already: they can only grow where they are. Choose to find their diameters.</source>
        <translation>The flute was played, so its holes are drilled already: they can only grow where they are. Choose to find their diameters.</translation>
    </message>
</context>
<context>
    <name>tolvane::HoleTable</name>
    <message>
        <source>Holes</source>
        <translation>Holes</translation>
    </message>
</context>
<context>
    <name>tolvane::HoleTableModel</name>
    <message>
        <source>%1 (back)</source>
        <translation>%1 (back)</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>Hole</translation>
    </message>
    <message>
        <source>From the top, mm</source>
        <translation>From the top, mm</translation>
    </message>
    <message>
        <source>From the bottom, mm</source>
        <translation>From the bottom, mm</translation>
    </message>
    <message>
        <source>⌀, mm</source>
        <translation>⌀, mm</translation>
    </message>
    <message>
        <source>Chimney, mm</source>
        <translation>Chimney, mm</translation>
    </message>
    <message>
        <source>Kept in a design</source>
        <translation>Kept in a design</translation>
    </message>
    <message>
        <source>%1 is no number of mm: write it with &quot;.&quot; as the decimal point.</source>
        <translation>%1 is no number of mm: write it with &quot;.&quot; as the decimal point.</translation>
    </message>
    <message>
        <source>%1 mm: it must lie from %2 to %3 mm.</source>
        <translation>%1 mm: it must lie from %2 to %3 mm.</translation>
    </message>
</context>
<context>
    <name>tolvane::InputPanel</name>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Length</translation>
    </message>
    <message>
        <source>&amp;Coefficient</source>
        <translation>&amp;Coefficient</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <translation>&amp;Profile</translation>
    </message>
    <message>
        <source>Choose a reference profile</source>
        <translation>Choose a reference profile</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>pitch length</source>
        <translation>pitch length</translation>
    </message>
    <message>
        <source>&amp;Gauge file</source>
        <translation>&amp;Gauge file</translation>
    </message>
    <message>
        <source>Choose the gauge file of a measured bore</source>
        <translation>Choose the gauge file of a measured bore</translation>
    </message>
    <message>
        <source>&amp;Holes</source>
        <translation>&amp;Holes</translation>
    </message>
    <message>
        <source>Choose a holes file</source>
        <translation>Choose a holes file</translation>
    </message>
    <message>
        <source>Choose a fingerings file</source>
        <translation>Choose a fingerings file</translation>
    </message>
    <message>
        <source>Choose a marks file</source>
        <translation>Choose a marks file</translation>
    </message>
    <message>
        <source> °C</source>
        <translation> °C</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>&amp;Temperature</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>&amp;A4</source>
        <translation>&amp;A4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>the program&apos;s own</source>
        <translation>the program&apos;s own</translation>
    </message>
    <message>
        <source>Cut to pitch</source>
        <translation>Cut to pitch</translation>
    </message>
    <message>
        <source>The flute length at which ro plays its note, as the tuning finds it</source>
        <translation>The flute length at which ro plays its note, as the tuning finds it</translation>
    </message>
    <message>
        <source>Flute le&amp;ngth</source>
        <translation>Flute le&amp;ngth</translation>
    </message>
    <message>
        <source>the default holes</source>
        <translation>the default holes</translation>
    </message>
    <message>
        <source>F&amp;ingerings</source>
        <translation>F&amp;ingerings</translation>
    </message>
    <message>
        <source>the default fingerings</source>
        <translation>the default fingerings</translation>
    </message>
    <message>
        <source>Mar&amp;ks</source>
        <translation>Mar&amp;ks</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Humi&amp;dity</source>
        <translation>Humi&amp;dity</translation>
    </message>
    <message>
        <source>Utaguchi&apos;s k</source>
        <translation>Utaguchi&apos;s k</translation>
    </message>
    <message>
        <source>calibrated</source>
        <translation>calibrated</translation>
    </message>
    <message>
        <source>&amp;Outer diameter</source>
        <translation>&amp;Outer diameter</translation>
    </message>
    <message>
        <source>scaled from 34 mm at 18 sun</source>
        <translation>scaled from 34 mm at 18 sun</translation>
    </message>
    <message>
        <source>Sheet step</source>
        <translation>Sheet step</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Template pape&amp;r</source>
        <translation>Template pape&amp;r</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Use %1</translation>
    </message>
    <message>
        <source>Pla&amp;yed notes</source>
        <translation>Pla&amp;yed notes</translation>
    </message>
    <message>
        <source>Choose the notes the flute played (fingering, register, hz or recording)</source>
        <translation>Choose the notes the flute played (fingering, register, hz or recording)</translation>
    </message>
    <message>
        <source>none: the model alone</source>
        <translation>none: the model alone</translation>
    </message>
    <message>
        <source> mm below the top</source>
        <translation> mm below the top</translation>
    </message>
    <message>
        <source>Where the jet is blown, below the top end: 0 for the shakuhachi&apos;s open top; for a flute whose mouth is a window in its side, the window&apos;s edge below the closed top end</source>
        <translation>Where the jet is blown, below the top end: 0 for the shakuhachi&apos;s open top; for a flute whose mouth is a window in its side, the window&apos;s edge below the closed top end</translation>
    </message>
    <message>
        <source>Mouth</source>
        <translation>Mouth</translation>
    </message>
    <message>
        <source>Check notes</source>
        <translation>Check notes</translation>
    </message>
    <message>
        <source>Choose more notes the flute played, to check the calibration by, not to fit it</source>
        <translation>Choose more notes the flute played, to check the calibration by, not to fit it</translation>
    </message>
</context>
<context>
    <name>tolvane::ListenTab</name>
    <message>
        <source>The microphone to listen to</source>
        <translation>The microphone to listen to</translation>
    </message>
    <message>
        <source>the default microphone</source>
        <translation>the default microphone</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Keep this note (K)</source>
        <translation>Keep this note (K)</translation>
    </message>
    <message>
        <source>Keeps the steady note just played as the chosen fingering&apos;s (K)</source>
        <translation>Keeps the steady note just played as the chosen fingering&apos;s (K)</translation>
    </message>
    <message>
        <source>Use the notes kept…</source>
        <translation>Use the notes kept…</translation>
    </message>
    <message>
        <source>Saves the notes kept as the flute&apos;s played notes, which calibrate the model</source>
        <translation>Saves the notes kept as the flute&apos;s played notes, which calibrate the model</translation>
    </message>
    <message>
        <source>Fingering</source>
        <translation>Fingering</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Predicted</source>
        <translation>Predicted</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Played − predicted</source>
        <translation>Played − predicted</translation>
    </message>
    <message>
        <source>Not kept: %1</source>
        <translation>Not kept: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Listening to %1.</source>
        <translation>Listening to %1.</translation>
    </message>
    <message>
        <source>Choose the fingering the note was played with.</source>
        <translation>Choose the fingering the note was played with.</translation>
    </message>
    <message>
        <source>otsu</source>
        <translation>otsu</translation>
    </message>
    <message>
        <source>kan</source>
        <translation>kan</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 from the target</source>
        <translation>%1 from the target</translation>
    </message>
    <message>
        <source>%1 from the prediction</source>
        <translation>%1 from the prediction</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>steady</translation>
    </message>
    <message>
        <source>Kept %1 Hz.</source>
        <translation>Kept %1 Hz.</translation>
    </message>
    <message>
        <source>Choose a fingering below, press Listen and play it, or drop a recording of it here.</source>
        <translation>Choose a fingering below, press Listen and play it, or drop a recording of it here.</translation>
    </message>
    <message>
        <source>Hearing %1…</source>
        <translation>Hearing %1…</translation>
    </message>
    <message>
        <source>moving by %1 c</source>
        <translation>moving by %1 c</translation>
    </message>
    <message>
        <source>vibrato ±%1 c at %2 Hz</source>
        <translation>vibrato ±%1 c at %2 Hz</translation>
    </message>
</context>
<context>
    <name>tolvane::ManualWindow</name>
    <message>
        <source>The Tolvane manual</source>
        <translation>The Tolvane manual</translation>
    </message>
    <message>
        <source>Find in the manual</source>
        <translation>Find in the manual</translation>
    </message>
    <message>
        <source>Not in the manual</source>
        <translation>Not in the manual</translation>
    </message>
</context>
<context>
    <name>tolvane::MicrophoneListener</name>
    <message>
        <source>There is no microphone to listen to.</source>
        <translation>There is no microphone to listen to.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 cannot be opened.</translation>
    </message>
    <message>
        <source>Nothing has been heard yet.</source>
        <translation>Nothing has been heard yet.</translation>
    </message>
    <message>
        <source>The microphone went away; the notes kept are still here.</source>
        <translation>The microphone went away; the notes kept are still here.</translation>
    </message>
    <message>
        <source>the default microphone</source>
        <translation>the default microphone</translation>
    </message>
</context>
<context>
    <name>tolvane::ReamPlanTab</name>
    <message>
        <source>Plan reaming</source>
        <translation>Plan reaming</translation>
    </message>
    <message>
        <source>The length of bore each change covers, from the top end</source>
        <translation>The length of bore each change covers, from the top end</translation>
    </message>
    <message>
        <source>Bands:</source>
        <translation>Bands:</translation>
    </message>
    <message>
        <source>The most a band&apos;s diameter changes in one pass: ream, measure again, plan again</source>
        <translation>The most a band&apos;s diameter changes in one pass: ream, measure again, plan again</translation>
    </message>
    <message>
        <source>At most:</source>
        <translation>At most:</translation>
    </message>
    <message>
        <source>How much a kan&apos;s cents count against an otsu&apos;s: 0 leaves kan out, 1 counts both alike</source>
        <translation>How much a kan&apos;s cents count against an otsu&apos;s: 0 leaves kan out, 1 counts both alike</translation>
    </message>
    <message>
        <source>Kan weight:</source>
        <translation>Kan weight:</translation>
    </message>
    <message>
        <source>Narrow too (ji paste)</source>
        <translation>Narrow too (ji paste)</translation>
    </message>
    <message>
        <source>Save the ream plan…</source>
        <translation>Save the ream plan…</translation>
    </message>
    <message>
        <source>A ream plan is made for a measured bore: give the gauge file.</source>
        <translation>A ream plan is made for a measured bore: give the gauge file.</translation>
    </message>
    <message>
        <source>Finds how much to widen the measured bore, and where, to bring its notes to their targets.</source>
        <translation>Finds how much to widen the measured bore, and where, to bring its notes to their targets.</translation>
    </message>
</context>
<context>
    <name>tolvane::TuningTable</name>
    <message>
        <source>Tuning table</source>
        <translation>Tuning table</translation>
    </message>
    <message>
        <source>Fingering</source>
        <translation>Fingering</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Target Hz</source>
        <translation>Target Hz</translation>
    </message>
    <message>
        <source>Plays Hz</source>
        <translation>Plays Hz</translation>
    </message>
    <message>
        <source>Cents</source>
        <translation>Cents</translation>
    </message>
    <message>
        <source>Measured Hz</source>
        <translation>Measured Hz</translation>
    </message>
    <message>
        <source>Measured cents</source>
        <translation>Measured cents</translation>
    </message>
    <message>
        <source>Played Hz</source>
        <translation>Played Hz</translation>
    </message>
    <message>
        <source>Played cents</source>
        <translation>Played cents</translation>
    </message>
    <message>
        <source>Held out, c</source>
        <translation>Held out, c</translation>
    </message>
</context>
<context>
    <name>tolvane::WorkbenchWindow</name>
    <message>
        <source>Tolvane workbench</source>
        <translation>Tolvane workbench</translation>
    </message>
    <message>
        <source>&amp;Bore</source>
        <translation>&amp;Bore</translation>
    </message>
    <message>
        <source>T&amp;uning</source>
        <translation>T&amp;uning</translation>
    </message>
    <message>
        <source>&amp;Sheet</source>
        <translation>&amp;Sheet</translation>
    </message>
    <message>
        <source>Te&amp;mplate</source>
        <translation>Te&amp;mplate</translation>
    </message>
    <message>
        <source>%1 has changed on disk: Reload (F5) reads it again.</source>
        <translation>%1 has changed on disk: Reload (F5) reads it again.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>Re&amp;load the gauge file</source>
        <translation>Re&amp;load the gauge file</translation>
    </message>
    <message>
        <source>&amp;Save all…</source>
        <translation>&amp;Save all…</translation>
    </message>
    <message>
        <source>&amp;Print the sheet…</source>
        <translation>&amp;Print the sheet…</translation>
    </message>
    <message>
        <source>Print the &amp;template…</source>
        <translation>Print the &amp;template…</translation>
    </message>
    <message>
        <source>&amp;Make a reference profile…</source>
        <translation>&amp;Make a reference profile…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>, measured %1 mm, difference %2 mm</source>
        <translation>, measured %1 mm, difference %2 mm</translation>
    </message>
    <message>
        <source>Save into the folder</source>
        <translation>Save into the folder</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>The printer could not be started.</translation>
    </message>
    <message>
        <source>Open the gauge file of a good flute first.</source>
        <translation>Open the gauge file of a good flute first.</translation>
    </message>
    <message>
        <source>Make the reference profile in</source>
        <translation>Make the reference profile in</translation>
    </message>
    <message>
        <source>%1 is already there. Replace it?</source>
        <translation>%1 is already there. Replace it?</translation>
    </message>
    <message>
        <source>%1 Hz, %2 c</source>
        <translation>%1 Hz, %2 c</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>; measured %1</source>
        <translation>; measured %1</translation>
    </message>
    <message>
        <source>%1 is not opened: %2</source>
        <translation>%1 is not opened: %2</translation>
    </message>
    <message>
        <source>%1 replaces %2 (Edit ▸ Undo takes it back)</source>
        <translation>%1 replaces %2 (Edit ▸ Undo takes it back)</translation>
    </message>
    <message>
        <source>%1 opened</source>
        <translation>%1 opened</translation>
    </message>
    <message>
        <source>The flute is saved in %1</source>
        <translation>The flute is saved in %1</translation>
    </message>
    <message>
        <source>Nothing is saved until this is mended:
%1</source>
        <translation>Nothing is saved until this is mended:
%1</translation>
    </message>
    <message>
        <source>%1 holds %2 of these files already:

%3

Replace them? (Choose No to save into another folder.)</source>
        <translation>%1 holds %2 of these files already:

%3

Replace them? (Choose No to save into another folder.)</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>Wrote %1 files in %2: %3</source>
        <translation>Wrote %1 files in %2: %3</translation>
    </message>
    <message>
        <source>Wrote %1 files in %2, %3 of them replaced: %4</source>
        <translation>Wrote %1 files in %2, %3 of them replaced: %4</translation>
    </message>
    <message>
        <source>Ro plays its note at %1 mm: the flute length is set to it (Edit ▸ Undo takes it back).</source>
        <translation>Ro plays its note at %1 mm: the flute length is set to it (Edit ▸ Undo takes it back).</translation>
    </message>
    <message>
        <source>Nothing to show until this is mended:
%1</source>
        <translation>Nothing to show until this is mended:
%1</translation>
    </message>
    <message>
        <source>%1, %2: %3 (target %4, %5 Hz)</source>
        <translation>%1, %2: %3 (target %4, %5 Hz)</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Open flute, gauge, profile, holes, fingerings or marks files</source>
        <translation>Open flute, gauge, profile, holes, fingerings or marks files</translation>
    </message>
    <message>
        <source>Save the &amp;flute…</source>
        <translation>Save the &amp;flute…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>%1-sun.tolvane</source>
        <translation>%1-sun.tolvane</translation>
    </message>
    <message>
        <source>Save the flute</source>
        <translation>Save the flute</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation>&amp;Problems</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Undone.</translation>
    </message>
    <message>
        <source>No problems</source>
        <translation>No problems</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>Problems: %1</translation>
    </message>
    <message>
        <source>%1 — Tolvane workbench</source>
        <translation>%1 — Tolvane workbench</translation>
    </message>
    <message>
        <source>Save the designed holes</source>
        <translation>Save the designed holes</translation>
    </message>
    <message>
        <source>The designed holes are saved in %1</source>
        <translation>The designed holes are saved in %1</translation>
    </message>
    <message>
        <source>Save the designed holes, to play them</source>
        <translation>Save the designed holes, to play them</translation>
    </message>
    <message>
        <source>The flute plays the designed holes of %1 (Edit ▸ Undo takes it back).</source>
        <translation>The flute plays the designed holes of %1 (Edit ▸ Undo takes it back).</translation>
    </message>
    <message>
        <source>Save the ream plan</source>
        <translation>Save the ream plan</translation>
    </message>
    <message>
        <source>The ream plan is saved in %1</source>
        <translation>The ream plan is saved in %1</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Ream plan</source>
        <translation>Ream plan</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Save the notes played</source>
        <translation>Save the notes played</translation>
    </message>
    <message>
        <source>The notes played are saved in %1 and calibrate the model (Edit ▸ Undo takes it back).</source>
        <translation>The notes played are saved in %1 and calibrate the model (Edit ▸ Undo takes it back).</translation>
    </message>
    <message>
        <source>Saving into %1…</source>
        <translation>Saving into %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Waiting for another run that writes into %1 to end…</source>
        <translation>Waiting for another run that writes into %1 to end…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Flute files (*.tolvane)</source>
        <translation>Flute files (*.tolvane)</translation>
    </message>
    <message>
        <source>The flute has changes that no flute file holds. Open %1 without saving them?</source>
        <translation>The flute has changes that no flute file holds. Open %1 without saving them?</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Redone.</source>
        <translation>Redone.</translation>
    </message>
    <message>
        <source>The flute has changes that no flute file holds. Quit without saving them? (Choose No, then File ▸ Save the flute… to keep them.)</source>
        <translation>The flute has changes that no flute file holds. Quit without saving them? (Choose No, then File ▸ Save the flute… to keep them.)</translation>
    </message>
    <message>
        <source>This tab shows no pages to print.</source>
        <translation>This tab shows no pages to print.</translation>
    </message>
    <message>
        <source>Print this tab&apos;s pa&amp;ges…</source>
        <translation>Print this tab&apos;s pa&amp;ges…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>%1 mm from the top end, %2 mm from the bottom end (%3 on the bore chart&apos;s scale): target %4 mm</source>
        <translation>%1 mm from the top end, %2 mm from the bottom end (%3 on the bore chart&apos;s scale): target %4 mm</translation>
    </message>
    <message>
        <source>&amp;What reaming moves</source>
        <translation>&amp;What reaming moves</translation>
    </message>
    <message>
        <source>The &amp;manual</source>
        <translation>The &amp;manual</translation>
    </message>
    <message>
        <source>&amp;About the workbench</source>
        <translation>&amp;About the workbench</translation>
    </message>
    <message>
        <source>Tolvane workbench %1: a shakuhachi&apos;s bore, tuning, holes and reaming, for its maker.</source>
        <translation>Tolvane workbench %1: a shakuhachi&apos;s bore, tuning, holes and reaming, for its maker.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Note names</source>
        <translation>&amp;Note names</translation>
    </message>
    <message>
        <source>&amp;Scientific (B♭3, B3)</source>
        <translation>&amp;Scientific (B♭3, B3)</translation>
    </message>
    <message>
        <source>&amp;German (B3, H3)</source>
        <translation>&amp;German (B3, H3)</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>Save the flute&apos;s holes</source>
        <translation>Save the flute&apos;s holes</translation>
    </message>
    <message>
        <source>The holes are saved in %1 (Edit ▸ Undo takes it back).</source>
        <translation>The holes are saved in %1 (Edit ▸ Undo takes it back).</translation>
    </message>
    <message>
        <source>manual.md</source>
        <comment>the file of the manual in the window&apos;s language</comment>
        <translation>manual.md</translation>
    </message>
</context>
</TS>
