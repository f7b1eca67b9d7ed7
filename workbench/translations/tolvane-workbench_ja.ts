<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>tolvane::InputPanel</name>
    <message>
        <source>&amp;Length</source>
        <translation>長さ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Coefficient</source>
        <translation>係数(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <translation>プロファイル(&amp;P)</translation>
    </message>
    <message>
        <source>Choose a reference profile</source>
        <translation>基準プロファイルを選ぶ</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>pitch length</source>
        <translation>音高による長さ</translation>
    </message>
    <message>
        <source>Flute length</source>
        <translation>管の長さ</translation>
    </message>
    <message>
        <source>&amp;Gauge file</source>
        <translation>実測ファイル(&amp;G)</translation>
    </message>
    <message>
        <source>Choose the gauge file of a measured bore</source>
        <translation>実測した内径のファイルを選ぶ</translation>
    </message>
    <message>
        <source>&amp;Holes</source>
        <translation>指孔(&amp;H)</translation>
    </message>
    <message>
        <source>Choose a holes file</source>
        <translation>指孔ファイルを選ぶ</translation>
    </message>
    <message>
        <source>&amp;Fingerings</source>
        <translation>運指(&amp;F)</translation>
    </message>
    <message>
        <source>Choose a fingerings file</source>
        <translation>運指ファイルを選ぶ</translation>
    </message>
    <message>
        <source>&amp;Marks</source>
        <translation>印(&amp;M)</translation>
    </message>
    <message>
        <source>Choose a marks file</source>
        <translation>印ファイルを選ぶ</translation>
    </message>
    <message>
        <source> °C</source>
        <translation> °C</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>気温(&amp;T)</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>&amp;A4</source>
        <translation>A4(&amp;A)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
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
        <translation>使わない</translation>
    </message>
</context>
<context>
    <name>tolvane::WorkbenchWindow</name>
    <message>
        <source>Tolvane workbench</source>
        <translation>Tolvane 工房</translation>
    </message>
    <message>
        <source>&amp;Bore</source>
        <translation>内径(&amp;B)</translation>
    </message>
    <message>
        <source>T&amp;uning</source>
        <translation>音律(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Where to ream</source>
        <translation>削る場所(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Sheet</source>
        <translation>作業表(&amp;S)</translation>
    </message>
    <message>
        <source>Te&amp;mplate</source>
        <translation>原寸型(&amp;M)</translation>
    </message>
    <message>
        <source>%1 has changed on disk: Reload (F5) reads it again.</source>
        <translation>%1 がディスク上で変わりました。再読み込み (F5) で読み直します。</translation>
    </message>
    <message>
        <source>No longer there, so left out: %1</source>
        <translation>見つからないため外しました: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Open gauge, profile, holes, fingerings or marks files</source>
        <translation>実測・プロファイル・指孔・運指・印のファイルを開く</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>最近のファイル(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;load the gauge file</source>
        <translation>実測ファイルを再読み込み(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save all…</source>
        <translation>すべて保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Print the sheet…</source>
        <translation>作業表を印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>Print the &amp;template…</source>
        <translation>原寸型を印刷(&amp;T)…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>&amp;Make a reference profile…</source>
        <translation>基準プロファイルを作る(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Not a gauge, profile, holes, fingerings or marks file: %1</source>
        <translation>実測・プロファイル・指孔・運指・印のどのファイルでもありません: %1</translation>
    </message>
    <message>
        <source>, measured %1 mm, difference %2 mm</source>
        <translation>、実測 %1 mm、差 %2 mm</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>Save into the folder</source>
        <translation>保存するフォルダ</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>プリンタを開始できませんでした。</translation>
    </message>
    <message>
        <source>Open the gauge file of a good flute first.</source>
        <translation>まず良い管の実測ファイルを開いてください。</translation>
    </message>
    <message>
        <source>Make the reference profile in</source>
        <translation>基準プロファイルを作るフォルダ</translation>
    </message>
    <message>
        <source>%1 is already there. Replace it?</source>
        <translation>%1 はすでにあります。置き換えますか？</translation>
    </message>
    <message>
        <source>%1 Hz, %2 c</source>
        <translation>%1 Hz、%2 セント</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1, register %2: %3 (target %4, %5 Hz)</source>
        <translation>%1 第%2音域: %3 (目標 %4、%5 Hz)</translation>
    </message>
    <message>
        <source>; measured %1</source>
        <translation>、実測 %1</translation>
    </message>
    <message>
        <source>%1 mm from the top end, %2 on the chart: target %3 mm</source>
        <translation>上端から %1 mm、チャート上 %2: 目標 %3 mm</translation>
    </message>
</context>
</TS>
