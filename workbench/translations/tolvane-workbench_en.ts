<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <source>Flute length</source>
        <translation>Flute length</translation>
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
        <source>&amp;Fingerings</source>
        <translation>&amp;Fingerings</translation>
    </message>
    <message>
        <source>Choose a fingerings file</source>
        <translation>Choose a fingerings file</translation>
    </message>
    <message>
        <source>&amp;Marks</source>
        <translation>&amp;Marks</translation>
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
        <source>Use none</source>
        <translation>Use none</translation>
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
        <source>&amp;Where to ream</source>
        <translation>&amp;Where to ream</translation>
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
        <source>No longer there, so left out: %1</source>
        <translation>No longer there, so left out: %1</translation>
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
        <source>Open gauge, profile, holes, fingerings or marks files</source>
        <translation>Open gauge, profile, holes, fingerings or marks files</translation>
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
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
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
        <source>Not a gauge, profile, holes, fingerings or marks file: %1</source>
        <translation>Not a gauge, profile, holes, fingerings or marks file: %1</translation>
    </message>
    <message>
        <source>, measured %1 mm, difference %2 mm</source>
        <translation>, measured %1 mm, difference %2 mm</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Saved in %1</translation>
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
        <source>%1, register %2: %3 (target %4, %5 Hz)</source>
        <translation>%1, register %2: %3 (target %4, %5 Hz)</translation>
    </message>
    <message>
        <source>; measured %1</source>
        <translation>; measured %1</translation>
    </message>
    <message>
        <source>%1 mm from the top end, %2 on the chart: target %3 mm</source>
        <translation>%1 mm from the top end, %2 on the chart: target %3 mm</translation>
    </message>
</context>
</TS>
