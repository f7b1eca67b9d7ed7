<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Usage</name>
    <message>
        <source>The Tolvane workbench: a shakuhachi&apos;s bore, tuning, where to ream, bench sheet and template, from its flute file or the files named.</source>
        <translation>Tolvane 工房: 尺八の内径・音律・削る場所・作業表・原寸型を、笛ファイルまたは指定したファイルから作ります。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>A flute file (*.tolvane), or gauge, profile, holes, fingerings or marks files.</source>
        <translation>笛ファイル (*.tolvane)、または実測・プロファイル・指孔・運指・印のファイル。</translation>
    </message>
    <message>
        <source>The language of the window, its pages and messages, ja or en (default: the locale&apos;s).</source>
        <translation>窓・ページ・メッセージの言語。ja か en（既定はロケールのもの）。</translation>
    </message>
    <message>
        <source>--language must be ja or en, not &quot;%1&quot;</source>
        <translation>--language は ja か en です。「%1」ではありません</translation>
    </message>
</context>
<context>
    <name>tolvane::BorePlotView</name>
    <message>
        <source>Wheel: zoom · drag: pan · right drag or Shift+drag: zoom to a box · double click: the whole bore</source>
        <translation>ホイール: 拡大縮小 · ドラッグ: 移動 · 右ドラッグまたは Shift+ドラッグ: 範囲を拡大 · ダブルクリック: 内径全体</translation>
    </message>
</context>
<context>
    <name>tolvane::DecisionTab</name>
    <message>
        <source>Nothing to show until this is mended:
%1</source>
        <translation>次を直すまで表示できません:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Working it out… %n evaluations of the model</source>
        <translation>
            <numerusform>計算しています… モデルの計算 %n 回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Working it out… %n evaluations of the model, the best so far within %1 c (rms)</source>
        <translation>
            <numerusform>計算しています… モデルの計算 %n 回、これまでの最良は %1 c 以内（二乗平均）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::DecisionView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Working it out…</source>
        <translation>計算しています…</translation>
    </message>
</context>
<context>
    <name>tolvane::HoleDesignTab</name>
    <message>
        <source>Design holes</source>
        <translation>指孔を設計</translation>
    </message>
    <message>
        <source>diameters (places kept)</source>
        <translation>径（位置はそのまま）</translation>
    </message>
    <message>
        <source>places (diameters kept)</source>
        <translation>位置（径はそのまま）</translation>
    </message>
    <message>
        <source>diameters and places</source>
        <translation>径と位置</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>求めるもの:</translation>
    </message>
    <message>
        <source>How much a kan&apos;s cents count against an otsu&apos;s: 0 leaves kan out, 1 counts both alike</source>
        <translation>甲のセントを乙に比べてどれだけ重く数えるか：0 なら甲を数えず、1 なら同じに数えます</translation>
    </message>
    <message>
        <source>Kan weight:</source>
        <translation>甲の重み:</translation>
    </message>
    <message>
        <source>Own hole sizes</source>
        <translation>指孔の径を指定</translation>
    </message>
    <message>
        <source>Smallest:</source>
        <translation>最小:</translation>
    </message>
    <message>
        <source>Largest:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Apply to the holes…</source>
        <translation>指孔に使う…</translation>
    </message>
    <message>
        <source>Save the holes file…</source>
        <translation>指孔ファイルを保存…</translation>
    </message>
    <message>
        <source>A step in mm (every 0.5 mm), or the sizes you have, smallest first (8,8.5,9.2,10)</source>
        <translation>mm 単位の刻み（0.5 mm ごと）、または手持ちの径を小さい順に（8,8.5,9.2,10）</translation>
    </message>
    <message>
        <source>Drills:</source>
        <translation>ドリル：</translation>
    </message>
    <message>
        <source>Unchecked: %1 to %2 mm at 18 sun, scaled like the bore</source>
        <translation>指定しないとき：18 寸で %1〜%2 mm、内径と同じ比で拡縮</translation>
    </message>
    <message>
        <source>The drills are a step of %1 to %2 mm, or sizes of %3 to %4 mm, smallest first, separated by commas.</source>
        <translation>ドリルは %1〜%2 mm の刻み、または %3〜%4 mm の径を小さい順にカンマで区切って書きます。</translation>
    </message>
    <message>
        <source>Finds the holes&apos; diameters (or places) with which every fingering plays its note, within %1–%2 mm at 18 sun, scaled like the bore.</source>
        <translation>各運指が目標の音を鳴らす指孔の径（または位置）を、18 寸で %1〜%2 mm（内径と同じ比で拡縮）の範囲で求めます。</translation>
    </message>
    <message>
        <source>The flute was played, so its holes are drilled already: they can only grow where they are. Choose to find their diameters.</source>
        <translation>このフルートはもう吹かれているので、指孔は開いています。いまの位置で広げることしかできません。径を求めるほうを選んでください。</translation>
    </message>
</context>
<context>
    <name>tolvane::HoleTable</name>
    <message>
        <source>Holes</source>
        <translation>指孔</translation>
    </message>
</context>
<context>
    <name>tolvane::HoleTableModel</name>
    <message>
        <source>%1 (back)</source>
        <translation>%1（裏）</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>指孔</translation>
    </message>
    <message>
        <source>From the top, mm</source>
        <translation>上端から mm</translation>
    </message>
    <message>
        <source>From the bottom, mm</source>
        <translation>下端から mm</translation>
    </message>
    <message>
        <source>⌀, mm</source>
        <translation>径 mm</translation>
    </message>
    <message>
        <source>Chimney, mm</source>
        <translation>孔の深さ mm</translation>
    </message>
    <message>
        <source>Kept in a design</source>
        <translation>設計でそのまま</translation>
    </message>
    <message>
        <source>%1 is no number of mm: write it with &quot;.&quot; as the decimal point.</source>
        <translation>%1 は mm の数ではありません。小数点は &quot;.&quot; で書いてください。</translation>
    </message>
    <message>
        <source>%1 mm: it must lie from %2 to %3 mm.</source>
        <translation>%1 mm：%2〜%3 mm でなければなりません。</translation>
    </message>
</context>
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
        <source>Choose a fingerings file</source>
        <translation>運指ファイルを選ぶ</translation>
    </message>
    <message>
        <source>Choose a marks file</source>
        <translation>印ファイルを選ぶ</translation>
    </message>
    <message>
        <source> °C</source>
        <translation>℃</translation>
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
        <source>the program&apos;s own</source>
        <translation>プログラム付属</translation>
    </message>
    <message>
        <source>Cut to pitch</source>
        <translation>音高に合わせて切る</translation>
    </message>
    <message>
        <source>The flute length at which ro plays its note, as the tuning finds it</source>
        <translation>音律計算で、ロが目標の音を鳴らす笛の長さ</translation>
    </message>
    <message>
        <source>Flute le&amp;ngth</source>
        <translation>笛の長さ(&amp;N)</translation>
    </message>
    <message>
        <source>the default holes</source>
        <translation>既定の指孔</translation>
    </message>
    <message>
        <source>F&amp;ingerings</source>
        <translation>運指(&amp;I)</translation>
    </message>
    <message>
        <source>the default fingerings</source>
        <translation>既定の運指</translation>
    </message>
    <message>
        <source>Mar&amp;ks</source>
        <translation>印(&amp;K)</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Humi&amp;dity</source>
        <translation>湿度(&amp;D)</translation>
    </message>
    <message>
        <source>Utaguchi&apos;s k</source>
        <translation>歌口の k</translation>
    </message>
    <message>
        <source>calibrated</source>
        <translation>較正値</translation>
    </message>
    <message>
        <source>&amp;Outer diameter</source>
        <translation>外径(&amp;O)</translation>
    </message>
    <message>
        <source>scaled from 34 mm at 18 sun</source>
        <translation>1尺8寸で 34 mm から比例</translation>
    </message>
    <message>
        <source>Sheet step</source>
        <translation>作業表の間隔</translation>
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
        <translation>レター</translation>
    </message>
    <message>
        <source>Template pape&amp;r</source>
        <translation>原寸型の用紙(&amp;R)</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1にする</translation>
    </message>
    <message>
        <source>Pla&amp;yed notes</source>
        <translation>鳴らした音(&amp;Y)</translation>
    </message>
    <message>
        <source>Choose the notes the flute played (fingering, register, hz or recording)</source>
        <translation>笛が鳴らした音を選ぶ（運指、音域、周波数または録音）</translation>
    </message>
    <message>
        <source>none: the model alone</source>
        <translation>なし：モデルだけ</translation>
    </message>
    <message>
        <source> mm below the top</source>
        <translation> mm（上端から）</translation>
    </message>
    <message>
        <source>Where the jet is blown, below the top end: 0 for the shakuhachi&apos;s open top; for a flute whose mouth is a window in its side, the window&apos;s edge below the closed top end</source>
        <translation>息を吹き込む位置、上端から：尺八の開いた上端なら 0。側面に窓の歌口がある笛なら、閉じた上端から窓の縁まで</translation>
    </message>
    <message>
        <source>Mouth</source>
        <translation>歌口の位置</translation>
    </message>
    <message>
        <source>Check notes</source>
        <translation>確認用の音</translation>
    </message>
    <message>
        <source>Choose more notes the flute played, to check the calibration by, not to fit it</source>
        <translation>較正を確かめるための、ほかに鳴らした音を選ぶ（較正には使いません）</translation>
    </message>
</context>
<context>
    <name>tolvane::ListenTab</name>
    <message>
        <source>The microphone to listen to</source>
        <translation>聞くマイク</translation>
    </message>
    <message>
        <source>the default microphone</source>
        <translation>既定のマイク</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>聞く</translation>
    </message>
    <message>
        <source>Keep this note (K)</source>
        <translation>この音を記録 (K)</translation>
    </message>
    <message>
        <source>Keeps the steady note just played as the chosen fingering&apos;s (K)</source>
        <translation>いま吹いた安定した音を、選んだ運指の音として記録します (K)</translation>
    </message>
    <message>
        <source>Use the notes kept…</source>
        <translation>記録した音を使う…</translation>
    </message>
    <message>
        <source>Saves the notes kept as the flute&apos;s played notes, which calibrate the model</source>
        <translation>記録した音を笛の鳴らした音として保存し、モデルを較正します</translation>
    </message>
    <message>
        <source>Fingering</source>
        <translation>運指</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Predicted</source>
        <translation>予測</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>鳴った音</translation>
    </message>
    <message>
        <source>Played − predicted</source>
        <translation>鳴った音 − 予測</translation>
    </message>
    <message>
        <source>Not kept: %1</source>
        <translation>記録しませんでした：%1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>止める</translation>
    </message>
    <message>
        <source>Listening to %1.</source>
        <translation>%1 を聞いています。</translation>
    </message>
    <message>
        <source>Choose the fingering the note was played with.</source>
        <translation>その音を吹いた運指を選んでください。</translation>
    </message>
    <message>
        <source>otsu</source>
        <translation>乙</translation>
    </message>
    <message>
        <source>kan</source>
        <translation>甲</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 from the target</source>
        <translation>目標から %1</translation>
    </message>
    <message>
        <source>%1 from the prediction</source>
        <translation>予測から %1</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>安定</translation>
    </message>
    <message>
        <source>Kept %1 Hz.</source>
        <translation>%1 Hz を記録しました。</translation>
    </message>
    <message>
        <source>Choose a fingering below, press Listen and play it, or drop a recording of it here.</source>
        <translation>下で運指を選び、「聞く」を押して吹くか、その録音をここにドロップしてください。</translation>
    </message>
    <message>
        <source>Hearing %1…</source>
        <translation>%1 を聞いています…</translation>
    </message>
    <message>
        <source>moving by %1 c</source>
        <translation>%1 c 動いています</translation>
    </message>
    <message>
        <source>vibrato ±%1 c at %2 Hz</source>
        <translation>ビブラート ±%1 c、%2 Hz</translation>
    </message>
</context>
<context>
    <name>tolvane::ManualWindow</name>
    <message>
        <source>The Tolvane manual</source>
        <translation>Tolvane の説明書</translation>
    </message>
    <message>
        <source>Find in the manual</source>
        <translation>説明書の中を探す</translation>
    </message>
    <message>
        <source>Not in the manual</source>
        <translation>説明書にはありません</translation>
    </message>
</context>
<context>
    <name>tolvane::MicrophoneListener</name>
    <message>
        <source>There is no microphone to listen to.</source>
        <translation>聞けるマイクがありません。</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 を開けません。</translation>
    </message>
    <message>
        <source>Nothing has been heard yet.</source>
        <translation>まだ何も聞こえていません。</translation>
    </message>
    <message>
        <source>The microphone went away; the notes kept are still here.</source>
        <translation>マイクがなくなりました。記録した音はそのまま残っています。</translation>
    </message>
    <message>
        <source>the default microphone</source>
        <translation>既定のマイク</translation>
    </message>
</context>
<context>
    <name>tolvane::ReamPlanTab</name>
    <message>
        <source>Plan reaming</source>
        <translation>削りを計画</translation>
    </message>
    <message>
        <source>The length of bore each change covers, from the top end</source>
        <translation>一つの変更が受け持つ内径の長さ（上端から）</translation>
    </message>
    <message>
        <source>Bands:</source>
        <translation>区間:</translation>
    </message>
    <message>
        <source>The most a band&apos;s diameter changes in one pass: ream, measure again, plan again</source>
        <translation>一回で区間の径を変える最大：削り、測り直し、計画し直します</translation>
    </message>
    <message>
        <source>At most:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>How much a kan&apos;s cents count against an otsu&apos;s: 0 leaves kan out, 1 counts both alike</source>
        <translation>甲のセントを乙に比べてどれだけ重く数えるか：0 なら甲を数えず、1 なら同じに数えます</translation>
    </message>
    <message>
        <source>Kan weight:</source>
        <translation>甲の重み:</translation>
    </message>
    <message>
        <source>Narrow too (ji paste)</source>
        <translation>狭めもする（地塗り）</translation>
    </message>
    <message>
        <source>Save the ream plan…</source>
        <translation>削りの計画を保存…</translation>
    </message>
    <message>
        <source>A ream plan is made for a measured bore: give the gauge file.</source>
        <translation>削りの計画は実測した内径について作ります：内径のファイルを指定してください。</translation>
    </message>
    <message>
        <source>Finds how much to widen the measured bore, and where, to bring its notes to their targets.</source>
        <translation>音を目標に近づけるため、実測の内径をどこでどれだけ広げるかを求めます。</translation>
    </message>
</context>
<context>
    <name>tolvane::TuningTable</name>
    <message>
        <source>Tuning table</source>
        <translation>音律の表</translation>
    </message>
    <message>
        <source>Fingering</source>
        <translation>運指</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>音域</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Target Hz</source>
        <translation>目標 Hz</translation>
    </message>
    <message>
        <source>Plays Hz</source>
        <translation>鳴る Hz</translation>
    </message>
    <message>
        <source>Cents</source>
        <translation>セント</translation>
    </message>
    <message>
        <source>Measured Hz</source>
        <translation>実測 Hz</translation>
    </message>
    <message>
        <source>Measured cents</source>
        <translation>実測 セント</translation>
    </message>
    <message>
        <source>Played Hz</source>
        <translation>吹いた Hz</translation>
    </message>
    <message>
        <source>Played cents</source>
        <translation>吹いたセント</translation>
    </message>
    <message>
        <source>Held out, c</source>
        <translation>除外時の誤差（c）</translation>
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
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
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
        <source>&amp;Make a reference profile…</source>
        <translation>基準プロファイルを作る(&amp;M)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>, measured %1 mm, difference %2 mm</source>
        <translation>、実測 %1 mm、差 %2 mm</translation>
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
        <source>; measured %1</source>
        <translation>、実測 %1</translation>
    </message>
    <message>
        <source>%1 is not opened: %2</source>
        <translation>%1 は開きません: %2</translation>
    </message>
    <message>
        <source>%1 replaces %2 (Edit ▸ Undo takes it back)</source>
        <translation>%1 が %2 に代わりました（編集 ▸ 元に戻す で戻せます）</translation>
    </message>
    <message>
        <source>%1 opened</source>
        <translation>%1 を開きました</translation>
    </message>
    <message>
        <source>The flute is saved in %1</source>
        <translation>笛を %1 に保存しました</translation>
    </message>
    <message>
        <source>Nothing is saved until this is mended:
%1</source>
        <translation>次を直すまで保存できません:
%1</translation>
    </message>
    <message>
        <source>%1 holds %2 of these files already:

%3

Replace them? (Choose No to save into another folder.)</source>
        <translation>%1 にはこのファイルのうち %2 個がすでにあります:

%3

置き換えますか？（別のフォルダに保存するには「いいえ」を選んでください。）</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>何も保存しませんでした。</translation>
    </message>
    <message>
        <source>Wrote %1 files in %2: %3</source>
        <translation>%2 に %1 個のファイルを書きました: %3</translation>
    </message>
    <message>
        <source>Wrote %1 files in %2, %3 of them replaced: %4</source>
        <translation>%2 に %1 個のファイルを書きました（うち %3 個を置き換え）: %4</translation>
    </message>
    <message>
        <source>Ro plays its note at %1 mm: the flute length is set to it (Edit ▸ Undo takes it back).</source>
        <translation>ロは %1 mm で目標の音を鳴らします: 笛の長さをこれにしました（編集 ▸ 元に戻す で戻せます）。</translation>
    </message>
    <message>
        <source>Nothing to show until this is mended:
%1</source>
        <translation>次を直すまで表示できません:
%1</translation>
    </message>
    <message>
        <source>%1, %2: %3 (target %4, %5 Hz)</source>
        <translation>%1、%2: %3（目標 %4、%5 Hz）</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Open flute, gauge, profile, holes, fingerings or marks files</source>
        <translation>笛・実測・プロファイル・指孔・運指・印のファイルを開く</translation>
    </message>
    <message>
        <source>Save the &amp;flute…</source>
        <translation>笛を保存(&amp;F)…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>%1-sun.tolvane</source>
        <translation>%1寸.tolvane</translation>
    </message>
    <message>
        <source>Save the flute</source>
        <translation>笛を保存</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Problems</source>
        <translation>問題(&amp;P)</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>元に戻しました。</translation>
    </message>
    <message>
        <source>No problems</source>
        <translation>問題なし</translation>
    </message>
    <message>
        <source>Problems: %1</source>
        <translation>問題: %1</translation>
    </message>
    <message>
        <source>%1 — Tolvane workbench</source>
        <translation>%1 — Tolvane 工房</translation>
    </message>
    <message>
        <source>Save the designed holes</source>
        <translation>設計した指孔を保存</translation>
    </message>
    <message>
        <source>The designed holes are saved in %1</source>
        <translation>設計した指孔を %1 に保存しました</translation>
    </message>
    <message>
        <source>Save the designed holes, to play them</source>
        <translation>設計した指孔を保存して使う</translation>
    </message>
    <message>
        <source>The flute plays the designed holes of %1 (Edit ▸ Undo takes it back).</source>
        <translation>笛は %1 の設計した指孔で鳴ります（編集 ▸ 元に戻す で戻せます）。</translation>
    </message>
    <message>
        <source>Save the ream plan</source>
        <translation>削りの計画を保存</translation>
    </message>
    <message>
        <source>The ream plan is saved in %1</source>
        <translation>削りの計画を %1 に保存しました</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>設計</translation>
    </message>
    <message>
        <source>Ream plan</source>
        <translation>削りの計画</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>聞く</translation>
    </message>
    <message>
        <source>Save the notes played</source>
        <translation>鳴らした音を保存</translation>
    </message>
    <message>
        <source>The notes played are saved in %1 and calibrate the model (Edit ▸ Undo takes it back).</source>
        <translation>鳴らした音を %1 に保存し、モデルを較正しました（編集 ▸ 元に戻す で戻せます）。</translation>
    </message>
    <message>
        <source>Saving into %1…</source>
        <translation>%1 に保存しています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Waiting for another run that writes into %1 to end…</source>
        <translation>%1 に書き込んでいる別の実行が終わるのを待っています…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Flute files (*.tolvane)</source>
        <translation>笛ファイル (*.tolvane)</translation>
    </message>
    <message>
        <source>The flute has changes that no flute file holds. Open %1 without saving them?</source>
        <translation>笛に、どの笛ファイルにもない変更があります。保存せずに %1 を開きますか？</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Redone.</source>
        <translation>やり直しました。</translation>
    </message>
    <message>
        <source>The flute has changes that no flute file holds. Quit without saving them? (Choose No, then File ▸ Save the flute… to keep them.)</source>
        <translation>笛に、どの笛ファイルにもない変更があります。保存せずに終了しますか？（残すには「いいえ」を選び、ファイル ▸ 笛を保存… へ。）</translation>
    </message>
    <message>
        <source>This tab shows no pages to print.</source>
        <translation>このタブには印刷するページがありません。</translation>
    </message>
    <message>
        <source>Print this tab&apos;s pa&amp;ges…</source>
        <translation>このタブのページを印刷(&amp;G)…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>%1 mm from the top end, %2 mm from the bottom end (%3 on the bore chart&apos;s scale): target %4 mm</source>
        <translation>上端から %1 mm、下端から %2 mm（内径図の目盛では %3）：目標 %4 mm</translation>
    </message>
    <message>
        <source>&amp;What reaming moves</source>
        <translation>削りで動く音(&amp;W)</translation>
    </message>
    <message>
        <source>The &amp;manual</source>
        <translation>説明書(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About the workbench</source>
        <translation>工房について(&amp;A)</translation>
    </message>
    <message>
        <source>Tolvane workbench %1: a shakuhachi&apos;s bore, tuning, holes and reaming, for its maker.</source>
        <translation>Tolvane 工房 %1：尺八の内径・音律・指孔・削りを、作り手のために。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Note names</source>
        <translation>音名(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Scientific (B♭3, B3)</source>
        <translation>国際式(&amp;S)（B♭3、B3）</translation>
    </message>
    <message>
        <source>&amp;German (B3, H3)</source>
        <translation>ドイツ式(&amp;G)（B3、H3）</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>指孔</translation>
    </message>
    <message>
        <source>Save the flute&apos;s holes</source>
        <translation>笛の指孔を保存</translation>
    </message>
    <message>
        <source>The holes are saved in %1 (Edit ▸ Undo takes it back).</source>
        <translation>指孔を %1 に保存しました（編集 ▸ 元に戻す で戻せます）。</translation>
    </message>
    <message>
        <source>manual.md</source>
        <comment>the file of the manual in the window&apos;s language</comment>
        <translation>manual.ja.md</translation>
    </message>
</context>
</TS>
