<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Command</name>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>The pipe length in sun, 10 to 27 (default 18).</source>
        <translation>管の長さ（寸）、10〜27（既定 18）。</translation>
    </message>
    <message>
        <source>All 18 lengths.</source>
        <translation>18 の長さすべて。</translation>
    </message>
    <message>
        <source>The ratio coefficient, 10 to 40 (default 25).</source>
        <translation>係数、10〜40（既定 25）。</translation>
    </message>
    <message>
        <source>The profile file, which must exist (default: 18sun.txt beside the program, or in ~/.local/share/tolvane for an installed program or where the program&apos;s folder may not be written; made with the built-in values when missing).</source>
        <translation>プロファイルのファイル（存在すること）。既定はプログラムの隣の 18sun.txt、インストールしたプログラムやプログラムのフォルダに書けないときは ~/.local/share/tolvane のもの。無ければ組み込みの値で作ります。</translation>
    </message>
    <message>
        <source>The folder to write to (default: the current one; a new folder appears with all its files or not at all).</source>
        <translation>書き込むフォルダ（既定は現在のフォルダ。新しいフォルダはすべてのファイルとともに現れるか、まったく現れません）。</translation>
    </message>
    <message>
        <source>bmp or png (default bmp); with --family svg, pdf or png (default svg).</source>
        <translation>bmp または png（既定 bmp）。--family では svg、pdf または png（既定 svg）。</translation>
    </message>
    <message>
        <source>Also write NN.csv: per station its position in distance units and in mm from both ends, the scaled inner diameter in mm and the chart pixel; with --measured also the measured diameter and the difference.</source>
        <translation>NN.csv も書きます。各点の位置（距離の目盛りの単位と両端からの mm）、換算した内径（mm）とチャートの画素。--measured では実測の内径と差も。</translation>
    </message>
    <message>
        <source>A gauge file of a measured bore to draw in red over each chart; with --table, also compared station by station. Rows of position and diameter in mm; the positions are in station units, or in mm from the top end when a header row names the column position_mm.</source>
        <translation>実測した内径のファイル。各チャートに赤で重ね、--table では点ごとに比べます。行は位置と内径（mm）。位置は点の単位、見出し行が position_mm の列を名指すときは上端からの mm。</translation>
    </message>
    <message>
        <source>One chart of several lengths on true axes, family.svg, .pdf or .png (--format, default svg); with --table also family.csv.</source>
        <translation>複数の長さを実寸の軸の一枚に：family.svg、.pdf または .png（--format、既定 svg）。--table では family.csv も。</translation>
    </message>
    <message>
        <source>The lengths of the family chart, for example 10,13,18,21,24 (default all).</source>
        <translation>一覧チャートの長さ、たとえば 10,13,18,21,24（既定はすべて）。</translation>
    </message>
    <message>
        <source>The resolution of a PNG family chart, 30 to 600 (default 150).</source>
        <translation>PNG の一覧チャートの解像度、30〜600（既定 150）。</translation>
    </message>
    <message>
        <source>The bamboo&apos;s measured length in mm, 100 to 2000, with one --length (default: the pitch length, 545.45 mm × 2^((L − 18)/12)).</source>
        <translation>竹の実測の長さ（mm）、100〜2000、--length ひとつとともに（既定は音高による長さ 545.45 mm × 2^((L − 18)/12)）。</translation>
    </message>
    <message>
        <source>Also write a bench sheet, NN-sheet.csv and NN-sheet.pdf: the target diameter every --step mm from the top end, with cells for measurements.</source>
        <translation>作業表 NN-sheet.csv と NN-sheet.pdf も書きます。上端から --step mm ごとの目標の内径と、実測を書き込む欄。</translation>
    </message>
    <message>
        <source>The bench sheet&apos;s step in mm, 1 to 100 (default 10).</source>
        <translation>作業表の間隔（mm）、1〜100（既定 10）。</translation>
    </message>
    <message>
        <source>Also write NN-template.pdf: the bore&apos;s section at full size, over as many landscape pages as needed, with a 100 mm calibration bar.</source>
        <translation>NN-template.pdf も書きます。内径の原寸の断面を必要なだけの横長のページに、100 mm の校正バー付きで。</translation>
    </message>
    <message>
        <source>The template&apos;s paper: a4, a3 or letter (default a4).</source>
        <translation>型紙の用紙：a4、a3 または letter（既定 a4）。</translation>
    </message>
    <message>
        <source>Make a reference profile, 18sun.txt in --output, from the gauge file of a good flute of --length sun (with --coefficient and --length-mm).</source>
        <translation>--length 寸の良い管の実測ファイルから基準プロファイル 18sun.txt を --output に作ります（--coefficient と --length-mm とともに）。</translation>
    </message>
    <message>
        <source>With --sheet or --template: a marks file, rows of a position in mm from the top end and a label (position_mm,label), drawn on the sheet&apos;s plot and table and on the template; a mark labelled joint gets a cut line.</source>
        <translation>--sheet か --template とともに：印のファイル。行は上端からの位置（mm）とラベル（position_mm,label）。作業表の図と表、型紙に描きます。joint というラベルの印には切る線を。</translation>
    </message>
    <message>
        <source>With --make-profile: replace an existing 18sun.txt in --output.</source>
        <translation>--make-profile とともに：--output にある 18sun.txt を置き換えます。</translation>
    </message>
    <message>
        <source>Also write NN-tuning.csv and NN-tuning.pdf: the notes the bore plays with each fingering in both registers, in cents off their targets, and print a line per length.</source>
        <translation>NN-tuning.csv と NN-tuning.pdf も書きます。各運指で乙と甲に鳴る音の目標からのずれ（セント）。長さごとに一行を表示します。</translation>
    </message>
    <message>
        <source>Also write NN-sensitivity.csv and NN-sensitivity.pdf: every 5 mm along the bore, how many cents each note moves if the bore is widened by 0.1 mm over 10 mm there.</source>
        <translation>NN-sensitivity.csv と NN-sensitivity.pdf も書きます。内径に沿って 5 mm ごとに、そこで 10 mm にわたり内径を 0.1 mm 広げたとき各音が何セント動くか。</translation>
    </message>
    <message>
        <source>Also write NN-impedance.csv: the input impedance at the top end, 20 to 4000 Hz every 1 Hz, per fingering, normalised by ρc/S.</source>
        <translation>NN-impedance.csv も書きます。上端の入力インピーダンスを 20〜4000 Hz で 1 Hz ごと、運指ごとに ρc/S で割って。</translation>
    </message>
    <message>
        <source>The air&apos;s temperature in °C, -10 to 45 (default 25).</source>
        <translation>気温（℃）、-10〜45（既定 25）。</translation>
    </message>
    <message>
        <source>The air&apos;s relative humidity in %, 0 to 100 (default 60).</source>
        <translation>相対湿度（%）、0〜100（既定 60）。</translation>
    </message>
    <message>
        <source>The pitch of A4 in Hz, 400 to 480 (default 440).</source>
        <translation>A4 の高さ（Hz）、400〜480（既定 440）。</translation>
    </message>
    <message>
        <source>The utaguchi&apos;s end correction as a multiple of its radius, 0 to 10 (default: the calibrated %1).</source>
        <translation>歌口の開口端補正を半径の倍数で、0〜10（既定は較正した %1）。</translation>
    </message>
    <message>
        <source>A holes file, rows hole,position_mm,diameter_mm,chimney_mm (default: five holes at 0.214, 0.312, 0.403, 0.514 and 0.575 of the length from the bottom end, 10 mm at 18 sun); also drawn on the sheet and template.</source>
        <translation>指孔のファイル。行は hole,position_mm,diameter_mm,chimney_mm（既定は下端から長さの 0.214、0.312、0.403、0.514、0.575 の五つ、18 寸で 10 mm）。作業表と型紙にも描きます。</translation>
    </message>
    <message>
        <source>A fingerings file, rows name,open_holes,semitones (default ro, tsu, re, chi, ri).</source>
        <translation>運指のファイル。行は name,open_holes,semitones（既定はロ、ツ、レ、チ、リ）。</translation>
    </message>
    <message>
        <source>The bamboo&apos;s outer diameter in mm, 5 to 100: the default holes&apos; chimneys and the bottom end&apos;s flange (default 34 at 18 sun, scaled like the bore).</source>
        <translation>竹の外径（mm）、5〜100：既定の指孔の深さと下端のフランジ（既定は 18 寸で 34、内径と同じく換算）。</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>--%1 は %2〜%3 の整数です。&quot;%4&quot; ではありません</translation>
    </message>
    <message>
        <source>a number of mm</source>
        <translation>mm の数値</translation>
    </message>
    <message>
        <source>--%1 must be %2 from %3 to %4, not &quot;%5&quot;</source>
        <translation>--%1 は %3〜%4 の%2です。&quot;%5&quot; ではありません</translation>
    </message>
    <message>
        <source>--make-profile takes only --length, --coefficient, --length-mm and --output, not --%1</source>
        <translation>--make-profile がとるのは --length、--coefficient、--length-mm と --output だけです。--%1 はとりません</translation>
    </message>
    <message>
        <source>--make-profile needs the --length of the measured flute</source>
        <translation>--make-profile には実測した管の --length が要ります</translation>
    </message>
    <message>
        <source>--family takes its lengths from --lengths</source>
        <translation>--family は長さを --lengths からとります</translation>
    </message>
    <message>
        <source>--sheet, --template, --marks and --length-mm go with --length or --all, not --family</source>
        <translation>--sheet、--template、--marks と --length-mm は --length か --all とともに使います。--family とではありません</translation>
    </message>
    <message>
        <source>--measured goes with --length or --all, not --family</source>
        <translation>--measured は --length か --all とともに使います。--family とではありません</translation>
    </message>
    <message>
        <source>--%1 goes with --length or --all, not --family</source>
        <translation>--%1 は --length か --all とともに使います。--family とではありません</translation>
    </message>
    <message>
        <source>--lengths must list different whole numbers from 10 to 27, not &quot;%1&quot;</source>
        <translation>--lengths には 10〜27 の異なる整数を並べます。&quot;%1&quot; ではありません</translation>
    </message>
    <message>
        <source>--format of a family chart must be svg, pdf or png, not &quot;%1&quot;</source>
        <translation>一覧チャートの --format は svg、pdf または png です。&quot;%1&quot; ではありません</translation>
    </message>
    <message>
        <source>--dpi goes with --format png</source>
        <translation>--dpi は --format png とともに使います</translation>
    </message>
    <message>
        <source>--all and --length exclude each other</source>
        <translation>--all と --length は同時に使えません</translation>
    </message>
    <message>
        <source>--lengths and --dpi go with --family</source>
        <translation>--lengths と --dpi は --family とともに使います</translation>
    </message>
    <message>
        <source>--format must be bmp or png, not &quot;%1&quot;</source>
        <translation>--format は bmp または png です。&quot;%1&quot; ではありません</translation>
    </message>
    <message>
        <source>--step goes with --sheet</source>
        <translation>--step は --sheet とともに使います</translation>
    </message>
    <message>
        <source>--paper goes with --template</source>
        <translation>--paper は --template とともに使います</translation>
    </message>
    <message>
        <source>--marks goes with --sheet or --template</source>
        <translation>--marks は --sheet か --template とともに使います</translation>
    </message>
    <message>
        <source>--paper must be a4, a3 or letter, not &quot;%1&quot;</source>
        <translation>--paper は a4、a3 または letter です。&quot;%1&quot; ではありません</translation>
    </message>
    <message>
        <source>--length-mm goes with one --length, not --all or --lengths</source>
        <translation>--length-mm は --length ひとつとともに使います。--all や --lengths とではありません</translation>
    </message>
    <message>
        <source>--holes goes with --tuning, --sensitivity, --impedance, --tune-length, --sheet or --template</source>
        <translation>--holes は --tuning、--sensitivity、--impedance、--tune-length、--sheet または --template とともに使います</translation>
    </message>
    <message>
        <source>--%1 goes with --tuning, --sensitivity, --impedance or --tune-length</source>
        <translation>--%1 は --tuning、--sensitivity、--impedance または --tune-length とともに使います</translation>
    </message>
    <message>
        <source>a temperature in °C</source>
        <translation>気温（℃）</translation>
    </message>
    <message>
        <source>a humidity in %</source>
        <translation>湿度（%）</translation>
    </message>
    <message>
        <source>a frequency in Hz</source>
        <translation>周波数（Hz）</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>予期しない引数 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 が二度以上あります</translation>
    </message>
    <message>
        <source>--%1 needs a value, not an empty one</source>
        <translation>--%1 には空でない値が要ります</translation>
    </message>
    <message>
        <source>--replace goes with --make-profile</source>
        <translation>--replace は --make-profile とともに使います</translation>
    </message>
    <message>
        <source>--language must be ja or en, not &quot;%1&quot;</source>
        <translation>--language は ja または en です。&quot;%1&quot; ではありません</translation>
    </message>
    <message>
        <source>A flute file (*.tolvane, as the workbench saves it) to take the length, coefficient, files, air, sheet step and paper from; an option given as well takes the place of its setting. With --length or --all.</source>
        <translation>長さ・係数・ファイル・空気・作業表の間隔・用紙を取る笛ファイル（*.tolvane、工房が保存するもの）。同時に指定したオプションはその設定に代わります。--length または --all と共に。</translation>
    </message>
    <message>
        <source>--flute goes with --length or --all, not --family or --make-profile</source>
        <translation>--flute は --length または --all と共に使い、--family や --make-profile とは使えません</translation>
    </message>
    <message>
        <source>Also write NN-holes.csv and NN-design.pdf: the holes that make every fingering that opens one play its target, within the limits of --hole-mm, and print a line per length.</source>
        <translation>NN-holes.csv と NN-design.pdf も書きます。指孔を開く各運指が目標の音を鳴らす指孔を、--hole-mm の範囲で求めます。長さごとに一行を表示します。</translation>
    </message>
    <message>
        <source>What --design-holes finds: diameters (the places kept, the traditional way), places (the diameters kept) or both (default diameters).</source>
        <translation>--design-holes が求めるもの：diameters（位置はそのまま、伝統的なやり方）、places（径はそのまま）、both（両方）。既定は diameters。</translation>
    </message>
    <message>
        <source>With --measured: also write NN-ream.csv, NN-ream-tuning.csv and NN-ream.pdf: how much to widen the measured bore, and where, to bring its notes to their targets, and print a line per length.</source>
        <translation>--measured とともに：NN-ream.csv、NN-ream-tuning.csv、NN-ream.pdf も書きます。音を目標に近づけるため、実測の内径をどこでどれだけ広げるか。長さごとに一行を表示します。</translation>
    </message>
    <message>
        <source>Let the ream plan narrow the bore too (with ji paste), not only widen it.</source>
        <translation>削りの計画で、広げるだけでなく（地を塗って）狭めることも許します。</translation>
    </message>
    <message>
        <source>--%1 goes with --design-holes</source>
        <translation>--%1 は --design-holes とともに使います</translation>
    </message>
    <message>
        <source>--%1 goes with --ream-plan</source>
        <translation>--%1 は --ream-plan とともに使います</translation>
    </message>
    <message>
        <source>--kan-weight goes with --design-holes or --ream-plan</source>
        <translation>--kan-weight は --design-holes または --ream-plan とともに使います</translation>
    </message>
    <message>
        <source>--ream-plan needs the --measured bore to plan for</source>
        <translation>--ream-plan には計画する --measured の内径が要ります</translation>
    </message>
    <message>
        <source>--design must be diameters, places or both, not &quot;%1&quot;</source>
        <translation>--design は diameters、places または both です。「%1」ではありません</translation>
    </message>
    <message>
        <source>The notes the flute played, rows fingering,register and hz (from a tuner) or recording (a WAV, FLAC or Ogg file): calibrates the model, which then tunes, designs, plans and cuts.</source>
        <translation>笛が鳴らした音。行は fingering,register と hz（チューナーの値）または recording（WAV、FLAC、Ogg のファイル）。モデルを較正し、音律・設計・削りの計画・切る長さに使います。</translation>
    </message>
    <message>
        <source>--played goes with --tuning, --design-holes, --ream-plan or --tune-length</source>
        <translation>--played は --tuning、--design-holes、--ream-plan または --tune-length とともに使います</translation>
    </message>
    <message>
        <source>--played is of one flute: it goes with one --length</source>
        <translation>--played は一本の笛のものです。--length ひとつとともに使います</translation>
    </message>
    <message>
        <source>The language of the pages and messages, ja or en (default: the locale&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG).</source>
        <translation>ページとメッセージの言語、ja または en（既定はロケールのもの。LANGUAGE、LC_ALL、LC_MESSAGES または LANG から）。</translation>
    </message>
    <message>
        <source>--hole-mm goes with --design diameters or both: --design places keeps the holes&apos; diameters</source>
        <translation>--hole-mm は --design diameters か both とともに使います。--design places は指孔の径を変えません</translation>
    </message>
    <message>
        <source>--note-names must be scientific or german, not &quot;%1&quot;</source>
        <translation>--note-names は scientific か german です。&quot;%1&quot; ではありません</translation>
    </message>
    <message>
        <source>How the pages name notes: scientific (B♭3, B3; the default) or german (B3, H3). The data files name them scientifically always.</source>
        <translation>ページの音名：scientific（B♭3、B3。既定）か german（B3、H3）。データファイルはいつも国際式です。</translation>
    </message>
    <message>
        <source>The holes --design-holes keeps as they are, by number, such as 1,3.</source>
        <translation>--design-holes がそのままにする指孔の番号。たとえば 1,3。</translation>
    </message>
    <message>
        <source>--lock-holes must be different hole numbers from 1 to 99, such as 1,3, not &quot;%1&quot;</source>
        <translation>--lock-holes は 1〜99 の異なる指孔の番号（たとえば 1,3）です。&quot;%1&quot; ではありません</translation>
    </message>
    <message>
        <source>--utaguchi does not go with --played: the played notes find the utaguchi&apos;s k</source>
        <translation>--utaguchi は --played と一緒に使えません。歌口の k は鳴らした音から求めます</translation>
    </message>
    <message>
        <source>Where the jet is blown, in mm below the top end, 0 to 200: 0 (the default) for the shakuhachi&apos;s open top, more for a flute whose mouth is a window in its side below a closed top end; every place is still measured from the top end.</source>
        <translation>息を吹き込む歌口の位置。上端からの mm で 0〜200：尺八の開いた上端なら 0（既定）、上端が閉じて側面に窓の歌口がある笛ならその分だけ大きく。位置はすべて上端から測ったままです。</translation>
    </message>
    <message>
        <source>--hear takes only --a4, --language and --note-names, not --%1</source>
        <translation>--hear に付けられるのは --a4、--language、--note-names だけです。--%1 は付けられません</translation>
    </message>
    <message>
        <source>--hear needs one recording or more</source>
        <translation>--hear には録音を一つ以上指定してください</translation>
    </message>
    <message>
        <source>Hear each recording named after the options (WAV, FLAC or Ogg): a line each with its pitch, the note nearest it and its cents at --a4, the time heard and the vibrato. Writes nothing; exit 1 if a recording holds no one steady note.</source>
        <translation>オプションの後に並べた録音（WAV、FLAC、Ogg）を一つずつ聴き、一行ずつ音高、最も近い音と --a4 でのセント、聴いた時間、ビブラートを示します。何も書き出しません。一つの音が続いていない録音があれば終了コード 1。</translation>
    </message>
    <message>
        <source>With --hear: the recordings to hear.</source>
        <translation>--hear とともに：聴く録音。</translation>
    </message>
    <message>
        <source>--hear needs the names of recordings, not an empty one</source>
        <translation>--hear には録音の名前を指定してください。空の名前は使えません</translation>
    </message>
    <message>
        <source>--tune-length finds the length; it goes with --length-mm only as the length of a --measured bamboo</source>
        <translation>--tune-length は長さを求めます。--length-mm と使えるのは --measured の竹の長さとしてだけです</translation>
    </message>
    <message>
        <source>Find the length at which ro plays its note and use it for every output (instead of --length-mm); with --measured, where to cut the bamboo, --length-mm long or as long as its gauge file.</source>
        <translation>筒音（ロ）が目標の音に鳴る長さを求め、すべての出力に使います（--length-mm の代わり）。--measured では、--length-mm の長さ、またはゲージファイルの長さの竹をどこで切るかを求めます。</translation>
    </message>
    <message>
        <source>The smallest and largest hole diameters in mm, MIN:MAX, %1 to %2 (default %3:%4 at 18 sun, scaled like the bore).</source>
        <translation>指孔の最小径と最大径（mm）、MIN:MAX、%1〜%2（既定は 18 寸で %3:%4、内径と同じ比で拡縮）。</translation>
    </message>
    <message>
        <source>How much a kan&apos;s cents weigh against an otsu&apos;s in a design or ream plan, %1 to %2 (default %3).</source>
        <translation>指孔の設計と削りの計画で、甲のずれを乙に比べてどれだけ重く見るか。%1〜%2（既定 %3）。</translation>
    </message>
    <message>
        <source>The ream plan&apos;s bands in mm, %1 to %2 (default %3).</source>
        <translation>削りの計画の区間の長さ（mm）、%1〜%2（既定 %3）。</translation>
    </message>
    <message>
        <source>The most a band&apos;s diameter changes in one pass, in mm, %1 to %2 (default %3).</source>
        <translation>一回の削りで区間の径を変える最大量（mm）、%1〜%2（既定 %3）。</translation>
    </message>
    <message>
        <source>The drills a maker has for --design-holes: a step in mm, %1 to %2 (default %3), or a list of sizes in mm such as 8,8.5,9.2,10 (one size above %2 mm alone: a single drill).</source>
        <translation>--design-holes で使えるドリル：mm 単位の刻み %1〜%2（既定 %3）、または 8,8.5,9.2,10 のような径の並び（%2 mm を超える径をひとつだけ書けば、そのドリル 1 本）。</translation>
    </message>
    <message>
        <source>--drill-step must be a step of %1 to %2 mm or drill sizes of %3 to %4 mm, smallest first, not &quot;%5&quot;</source>
        <translation>--drill-step は %1〜%2 mm の刻みか、小さい順の %3〜%4 mm のドリル径です。&quot;%5&quot; ではありません</translation>
    </message>
    <message>
        <source>--hole-mm must be two numbers of mm from %1 to %2, the larger not first, as MIN:MAX, not &quot;%3&quot;</source>
        <translation>--hole-mm は %1〜%2 mm の二つの数を、大きい方を先にせず MIN:MAX の形で書きます。&quot;%3&quot; ではありません</translation>
    </message>
    <message>
        <source>the gauge file ends at %1 mm: a %2-sun flute? Give --length %2.</source>
        <translation>実測ファイルは %1 mm で終わっています。%2 寸管ではありませんか。--length %2 を付けてください。</translation>
    </message>
    <message>
        <source>: did you mean %1 %2?</source>
        <translation>：%1 %2 のことですか。</translation>
    </message>
    <message>
        <source>: %1 shaku is %2 sun, --length %2</source>
        <translation>：%1 尺は %2 寸です。--length %2</translation>
    </message>
    <message>
        <source> Did you mean --%1?</source>
        <translation>--%1 のことですか。</translation>
    </message>
    <message>
        <source>The chart of a length:</source>
        <translation>一つの長さの図：</translation>
    </message>
    <message>
        <source>A measured bore, the bench sheet and the template:</source>
        <translation>実測した内径、作業表と原寸型：</translation>
    </message>
    <message>
        <source>The family of lengths on one chart:</source>
        <translation>長さの一覧を一枚の図に：</translation>
    </message>
    <message>
        <source>What the flute plays:</source>
        <translation>笛の鳴る音：</translation>
    </message>
    <message>
        <source>Played notes and recordings:</source>
        <translation>鳴らした音と録音：</translation>
    </message>
    <message>
        <source>The holes to drill and the bands to ream:</source>
        <translation>開ける指孔と削る区間：</translation>
    </message>
    <message>
        <source>This help:</source>
        <translation>この説明：</translation>
    </message>
    <message>
        <source>Usage: tolvane-chart [options] [FILE...]</source>
        <translation>使い方：tolvane-chart [オプション] [ファイル...]</translation>
    </message>
    <message>
        <source>Makes a shakuhachi&apos;s bore chart of 10 to 27 sun and what a maker works from with it: its tables, a measured bore against its target, the bench sheet and template, the notes the flute plays, the holes to drill, the bands to ream and the cut to pitch, calibrated by the notes it played.</source>
        <translation>1尺〜2尺7寸の尺八の内径図と、それをもとに作り手が使うものを作ります。数値の表、実測した内径と目標との比較、作業表と原寸型、笛の鳴る音、開ける指孔、削る区間、音高に合わせた切り詰め。鳴らした音があれば、それで較正します。</translation>
    </message>
    <message>
        <source>--check goes with --played: it checks the calibration the played notes make</source>
        <translation>--check は --played と使います。鳴らした音による較正を確かめるものです</translation>
    </message>
    <message>
        <source>With --played: more notes the flute played, in the same form, which the calibration is not given but is checked on: what the calibrated model misses them by is what to expect of its predictions.</source>
        <translation>--played とともに：同じ形式の、ほかに鳴らした音。較正には使わず、較正を確かめます。較正したモデルがこれらの音からどれだけずれるかが、その予測に見込める誤差です。</translation>
    </message>
</context>
<context>
    <name>Fingerings</name>
    <message>
        <source>ro</source>
        <translation>ロ</translation>
    </message>
    <message>
        <source>tsu</source>
        <translation>ツ</translation>
    </message>
    <message>
        <source>re</source>
        <translation>レ</translation>
    </message>
    <message>
        <source>chi</source>
        <translation>チ</translation>
    </message>
    <message>
        <source>ri</source>
        <translation>リ</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>%1 sun (%2 mm), coefficient %3: %4 replaced; narrowest station %5, %6 mm</source>
        <translation>%1 寸（%2 mm）、係数 %3：%4 を置き換えました。最も細い点 %5、%6 mm</translation>
    </message>
    <message>
        <source>%1 sun (%2 mm), coefficient %3: %4 written; narrowest station %5, %6 mm</source>
        <translation>%1 寸（%2 mm）、係数 %3：%4 を書きました。最も細い点 %5、%6 mm</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>, %1 mm from the top</source>
        <translation>、上端から %1 mm</translation>
    </message>
    <message>
        <source>%1%2 mm at station %3 (position %4%5)</source>
        <translation>点 %3 で %1%2 mm（位置 %4%5）</translation>
    </message>
    <message>
        <source>%1 sun: largest positive difference %2, largest negative %3, %4 of %5 measured stations within ±0.05 mm</source>
        <translation>%1 寸：正の最大の差 %2、負の最大の差 %3、実測した %5 点のうち %4 点が ±0.05 mm 以内</translation>
    </message>
    <message>
        <source>kan %1</source>
        <translation>甲%1</translation>
    </message>
    <message>
        <source>%1 sun (%2 mm, %3 °C): %4 %5 %6, kan %4 %7, octave %8; widest: %9</source>
        <translation>%1 寸（%2 mm、%3℃）：%4 %5 %6、甲%4 %7、オクターブ %8。最も外れた音：%9</translation>
    </message>
    <message>
        <source>%1 sun: cut to %2 mm for %3 at %4 Hz</source>
        <translation>%1 寸：筒音 %3（A4 = %4 Hz）には %2 mm に切る</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>%1 sun: nothing to ream</source>
        <translation>%1 寸：削る所はありません</translation>
    </message>
    <message>
        <source>%1 sun: ream %2 bands, at most %3 mm</source>
        <translation>%1 寸：%2 区間を削る、最大 %3 mm</translation>
    </message>
    <message>
        <source>cents from what the target bore plays (no played notes: the model&apos;s error cancels)</source>
        <translation>セントは目標の内径が鳴らす音に対して（鳴らした音なし：モデルの誤差は打ち消し合います）</translation>
    </message>
    <message>
        <source>cents from the scale, %1</source>
        <translation>セントは平均律の音階に対して、%1</translation>
    </message>
    <message>
        <source>cents from the scale by the model alone (no played notes)</source>
        <translation>セントはモデルだけによる音階に対して（鳴らした音なし）</translation>
    </message>
    <message>
        <source>%1 sun: the bamboo is too short for %2 at %3 Hz by about %4 mm: ro plays %5 at its full %6 mm</source>
        <translation>%1 寸：竹は %3 Hz の %2 にはおよそ %4 mm 短すぎます。全長 %6 mm で筒音は %5</translation>
    </message>
    <message>
        <source>%1 sun: cut the bamboo to %2 mm (%3 mm off its bottom end) for %4 at %5 Hz</source>
        <translation>%1 寸：%5 Hz の %4 には竹を %2 mm に切る（下端から %3 mm）</translation>
    </message>
    <message>
        <source>Try &apos;tolvane-chart --help&apos; for the options.</source>
        <translation>オプションは &apos;tolvane-chart --help&apos; で見られます。</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the clauses of a line</comment>
        <translation>。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source> (%1)</source>
        <comment>an aside after a part of a line</comment>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>hole %1 kept as given (no fingering opens it)</source>
        <translation>指孔 %1 はそのまま（開ける運指がありません）</translation>
    </message>
    <message>
        <source>holes %1 kept as given (no fingering opens them)</source>
        <translation>指孔 %1 はそのまま（開ける運指がありません）</translation>
    </message>
    <message>
        <source>tolvane-chart: %1 of %2 lengths done, %3 evaluations of the model</source>
        <translation>tolvane-chart：%2 本のうち %1 本が済み、モデルの計算 %3 回</translation>
    </message>
    <message>
        <source>the best design so far within %1 c (rms)</source>
        <translation>これまでで最良の設計は %1 c 以内（二乗平均）</translation>
    </message>
    <message>
        <source>holes %1 %2 mm</source>
        <translation>指孔 %1 %2 mm</translation>
    </message>
    <message>
        <source>holes %1 at %2 mm from the top end</source>
        <translation>指孔 %1 は上端から %2 mm</translation>
    </message>
    <message>
        <source>holes %1 %2 mm at %3 mm from the top end</source>
        <translation>指孔 %1 は %2 mm、上端から %3 mm</translation>
    </message>
    <message>
        <source>%1 sun: %2; otsu within %3 c, kan within %4 c%5</source>
        <translation>%1 寸：%2。乙は %3 c 以内、甲は %4 c 以内%5</translation>
    </message>
    <message>
        <source>hole %1 kept as it is</source>
        <translation>指孔 %1 はそのまま</translation>
    </message>
    <message>
        <source>holes %1 kept as they are</source>
        <translation>指孔 %1 はそのまま</translation>
    </message>
    <message>
        <source>utaguchi k %1 ± %2</source>
        <translation>歌口 k %1 ± %2</translation>
    </message>
    <message>
        <source>mouth&apos;s volume %1 ± %2 mm³</source>
        <translation>歌口の容積 %1 ± %2 mm³</translation>
    </message>
    <message>
        <source>open holes&apos; length %1 ± %2 mm</source>
        <translation>開けた指孔の長さ %1 ± %2 mm</translation>
    </message>
    <message>
        <source>closed holes&apos; length %1 ± %2 mm</source>
        <translation>閉じた指孔の長さ %1 ± %2 mm</translation>
    </message>
    <message>
        <source>kan pulled %1 ± %2 c</source>
        <translation>甲の引き %1 ± %2 c</translation>
    </message>
    <message>
        <source>%1 mm³</source>
        <translation>%1 mm³</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 c</source>
        <translation>%1 c</translation>
    </message>
    <message>
        <source>utaguchi k</source>
        <translation>歌口 k</translation>
    </message>
    <message>
        <source>mouth&apos;s volume</source>
        <translation>歌口の容積</translation>
    </message>
    <message>
        <source>open holes&apos; length</source>
        <translation>開けた指孔の長さ</translation>
    </message>
    <message>
        <source>closed holes&apos; length</source>
        <translation>閉じた指孔の長さ</translation>
    </message>
    <message>
        <source>kan&apos;s pull</source>
        <translation>甲の引き</translation>
    </message>
    <message>
        <source>no kan notes</source>
        <translation>甲の音がありません</translation>
    </message>
    <message>
        <source>not determined by these notes</source>
        <translation>これらの音では決まりません</translation>
    </message>
    <message>
        <source>the notes predict one another no better with it</source>
        <translation>入れても音どうしの予測がよくなりません</translation>
    </message>
    <message>
        <source>the notes would take it past %1, its bound</source>
        <translation>音に合わせると限界の %1 を越えます</translation>
    </message>
    <message>
        <source>%1 held at %2: %3</source>
        <translation>%1 は %2 に固定：%3</translation>
    </message>
    <message numerus="yes">
        <source>%1 sun: calibrated from %n notes, rms %2 c, held out %3 c: %4</source>
        <translation>
            <numerusform>%1 寸：%n 音で較正、残差 rms %2 c、除いた音の予測 %3 c：%4</numerusform>
        </translation>
    </message>
    <message>
        <source>vibrato ±%1 c at %2 Hz</source>
        <translation>ビブラート ±%1 c、%2 Hz</translation>
    </message>
    <message>
        <source>no vibrato</source>
        <translation>ビブラートなし</translation>
    </message>
    <message>
        <source>%1: %2 Hz, %3 %4 c at A4 %5 Hz, heard from %6 to %7 s, %8</source>
        <translation>%1：%2 Hz、%3 %4 c（A4 %5 Hz）、%6〜%7 秒を聴取、%8</translation>
    </message>
    <message>
        <source>the minimiser stopped after %1 evaluations before it settled: design again from these holes</source>
        <translation>最小化は %1 回の評価で収束する前に止まりました。この指孔からもう一度設計してください</translation>
    </message>
    <message>
        <source>%1 sun (%2 mm, %3 °C), the measured bore: %4 %5 %6, kan %4 %7, octave %8; widest: %9</source>
        <translation>%1 寸（%2 mm、%3℃）、測った内径：%4 %5 %6、甲%4 %7、オクターブ %8。最も外れた音：%9</translation>
    </message>
    <message>
        <source>, worst %1 %2 c</source>
        <translation>、最大は%1 %2 c</translation>
    </message>
    <message>
        <source>the calibrated model plays no %1</source>
        <translation>較正したモデルでは %1 が鳴りません</translation>
    </message>
    <message>
        <source>%1 sun: checked on one note the calibration was not given</source>
        <translation>%1 寸：較正に使わなかった 1 音で確認</translation>
    </message>
    <message>
        <source>%1 sun: checked on %2 notes the calibration was not given, rms %3 c</source>
        <translation>%1 寸：較正に使わなかった %2 音で確認、rms %3 c</translation>
    </message>
    <message>
        <source>, %1 %2 c</source>
        <translation>、%1 %2 c</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>English</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>floating-point overflow</source>
        <translation>浮動小数点数のオーバーフロー</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>invalid file name</source>
        <translation>不正なファイル名です</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>オープンしたファイルが多すぎます</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>a FIFO, a device or a socket, not a regular file</source>
        <translation>FIFO、デバイスまたはソケットで、通常のファイルではありません</translation>
    </message>
    <message>
        <source>read past the end of the file</source>
        <translation>ファイルの末尾以降を読み込みました</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>入力値が数値ではありません</translation>
    </message>
    <message>
        <source>I/O error (%1)</source>
        <translation>I/O エラー (%1)</translation>
    </message>
    <message>
        <source>stream write error</source>
        <translation>ストリームへの書き込みエラー</translation>
    </message>
    <message>
        <source>cannot create the file %1</source>
        <translation>ファイル %1 を作成できません</translation>
    </message>
    <message>
        <source>expected a position in mm and a label, or the header position_mm,label, not &quot;%1&quot;</source>
        <translation>位置（mm）とラベル、または見出し position_mm,label があるはずの所に &quot;%1&quot; があります</translation>
    </message>
    <message>
        <source>expected a position in mm, not &quot;%1&quot;</source>
        <translation>位置（mm）があるはずの所に &quot;%1&quot; があります</translation>
    </message>
    <message>
        <source>the label holds the control character %1, which a label may not hold</source>
        <translation>ラベルに制御文字 %1 があります。ラベルには使えません</translation>
    </message>
    <message>
        <source>a mark needs a label of 1 to 40 characters after its position</source>
        <translation>印には位置の後に 1〜40 文字のラベルが要ります</translation>
    </message>
    <message>
        <source>the number %1 is too large</source>
        <translation>数値 %1 が大きすぎます</translation>
    </message>
    <message>
        <source>a marks file</source>
        <translation>印のファイル</translation>
    </message>
    <message>
        <source>a maker&apos;s file</source>
        <translation>作り手のファイル</translation>
    </message>
    <message>
        <source>a hole number</source>
        <translation>指孔の番号</translation>
    </message>
    <message>
        <source>hole %1 is opened twice</source>
        <translation>指孔 %1 が二度開かれています</translation>
    </message>
    <message>
        <source>a fingering&apos;s name is 1 to 20 letters, digits, &quot;-&quot; or &quot;_&quot;</source>
        <translation>運指の名前は 1〜20 個の英字、数字、&quot;-&quot; または &quot;_&quot; です</translation>
    </message>
    <message>
        <source>semitones</source>
        <translation>半音の数</translation>
    </message>
    <message>
        <source>the fingering %1 is given twice</source>
        <translation>運指 %1 が二度あります</translation>
    </message>
    <message>
        <source>a fingerings file holds at most %1 fingerings</source>
        <translation>運指のファイルに書ける運指は %1 までです</translation>
    </message>
    <message>
        <source>a fingerings file needs at least one fingering</source>
        <translation>運指のファイルには運指が少なくとも一つ要ります</translation>
    </message>
    <message>
        <source>a fingerings file</source>
        <translation>運指のファイル</translation>
    </message>
    <message>
        <source>the columns are position, position_units or position_mm, and diameter, diameter_mm or d</source>
        <translation>列は position、position_units または position_mm と、diameter、diameter_mm または d です</translation>
    </message>
    <message>
        <source>a header names two columns, not %1; %2</source>
        <translation>見出しが名指す列は二つです（%1 ではありません）。%2</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot;; %2</source>
        <translation>知らない列 &quot;%1&quot;。%2</translation>
    </message>
    <message>
        <source>the header names no diameter column; %1</source>
        <translation>見出しに内径の列がありません。%1</translation>
    </message>
    <message>
        <source>the header names no position column; %1</source>
        <translation>見出しに位置の列がありません。%1</translation>
    </message>
    <message>
        <source>expected two numbers, the position and the diameter in mm</source>
        <translation>位置と内径（mm）の二つの数値があるはずです</translation>
    </message>
    <message>
        <source>the diameter must be above 0 and below 1000 mm, not %1</source>
        <translation>内径は 0 より大きく 1000 mm 未満です。%1 ではありません</translation>
    </message>
    <message>
        <source>at least two rows of position and diameter are needed, found %1</source>
        <translation>位置と内径の行が少なくとも二つ要りますが、%1 行しかありません</translation>
    </message>
    <message>
        <source>the same position as line %1</source>
        <translation>行 %1 と同じ位置です</translation>
    </message>
    <message>
        <source>a gauge file</source>
        <translation>実測のファイル</translation>
    </message>
    <message>
        <source>the profile is too long: its 55 values must lie in its first %1</source>
        <translation>プロファイルが長すぎます：55 の値は最初の %1 に収まっていなければなりません</translation>
    </message>
    <message>
        <source>the program&apos;s folder cannot be found</source>
        <translation>プログラムのフォルダが見つかりません</translation>
    </message>
    <message>
        <source>there is no folder to keep the profile in (neither HOME nor XDG_DATA_HOME is an absolute path)</source>
        <translation>プロファイルを置くフォルダがありません (HOME も XDG_DATA_HOME も絶対パスではありません)</translation>
    </message>
    <message>
        <source>the column %1 is missing; the header is %2</source>
        <translation>列 %1 がありません。見出しは %2 です</translation>
    </message>
    <message>
        <source>the header names columns other than %1</source>
        <translation>見出しに %1 以外の列があります</translation>
    </message>
    <message>
        <source>expected %1 fields, not %2 (%3)</source>
        <translation>項目は %1 のはずですが %2 あります（%3）</translation>
    </message>
    <message>
        <source>expected %1 fields, not %2</source>
        <translation>項目は %1 のはずですが %2 あります</translation>
    </message>
    <message>
        <source>the header %1 is missing</source>
        <translation>見出し %1 がありません</translation>
    </message>
    <message>
        <source>expected %1, not &quot;%2&quot;</source>
        <translation>%1があるはずの所に &quot;%2&quot; があります</translation>
    </message>
    <message>
        <source>expected %1 from %2 to %3, not &quot;%4&quot;</source>
        <translation>%2〜%3 の%1があるはずの所に &quot;%4&quot; があります</translation>
    </message>
    <message>
        <source>the file is UTF-16 or UTF-32 text; save it as UTF-8</source>
        <translation>このファイルは UTF-16 か UTF-32 のテキストです。UTF-8 で保存してください</translation>
    </message>
    <message>
        <source>decimal commas are not read; write the point as &quot;.&quot;</source>
        <translation>小数点のコンマは読みません。小数点は &quot;.&quot; で書いてください</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目：%2</translation>
    </message>
    <message>
        <source>larger than %1 can be (%2)</source>
        <translation>%1としては大きすぎます（%2）</translation>
    </message>
    <message>
        <source>a position in mm</source>
        <translation>位置（mm）</translation>
    </message>
    <message>
        <source>a diameter in mm</source>
        <translation>径（mm）</translation>
    </message>
    <message>
        <source>a chimney height in mm</source>
        <translation>指孔の深さ（mm）</translation>
    </message>
    <message>
        <source>a hole&apos;s diameter must be above 0 and its chimney 0 or more</source>
        <translation>指孔の径は 0 より大きく、深さは 0 以上です</translation>
    </message>
    <message>
        <source>hole %1 is given twice</source>
        <translation>指孔 %1 が二度あります</translation>
    </message>
    <message>
        <source>a holes file</source>
        <translation>指孔のファイル</translation>
    </message>
    <message>
        <source>the chart point lies beyond the chart&apos;s pixel coordinates</source>
        <translation>チャートの点がチャートの画素の座標を超えています</translation>
    </message>
    <message>
        <source>the readings do not reach stations %1 (up to %2 mm beyond the first or last reading; a station takes the nearest reading only within 1 mm)</source>
        <translation>実測が点 %1 に届きません（最初か最後の実測から最大 %2 mm 外。点が最も近い実測をとるのは 1 mm 以内だけです）</translation>
    </message>
    <message>
        <source>the readings do not reach station %1 (up to %2 mm beyond the first or last reading; a station takes the nearest reading only within 1 mm)</source>
        <translation>実測が点 %1 に届きません（最初か最後の実測から最大 %2 mm 外。点が最も近い実測をとるのは 1 mm 以内だけです）</translation>
    </message>
    <message>
        <source>the file was read in mm (its header names position_mm)</source>
        <translation>ファイルは mm として読みました（見出しが position_mm です）</translation>
    </message>
    <message>
        <source>the file was read in station units (a header that names position_mm reads it in mm)</source>
        <translation>ファイルは点の単位で読みました（見出しが position_mm を名指せば mm で読みます）</translation>
    </message>
    <message>
        <source>%1 mm lies before the top end (%2 mm) of the %3-sun bore by more than 2 % of its length; %4</source>
        <translation>%1 mm は %3 寸の内径の上端（%2 mm）より手前に、長さの 2 % を超えて離れています。%4</translation>
    </message>
    <message>
        <source>%1 mm lies past the bottom end (%2 mm) of the %3-sun bore by more than 2 % of its length; %4</source>
        <translation>%1 mm は %3 寸の内径の下端（%2 mm）の先に、長さの 2 % を超えて離れています。%4</translation>
    </message>
    <message>
        <source>%1 station units lie before the top end (%2 station units) of the %3-sun bore by more than 2 % of its length; %4</source>
        <translation>点の単位で %1 は %3 寸の内径の上端（点の単位で %2）より手前に、長さの 2 % を超えて離れています。%4</translation>
    </message>
    <message>
        <source>%1 station units lie past the bottom end (%2 station units) of the %3-sun bore by more than 2 % of its length; %4</source>
        <translation>点の単位で %1 は %3 寸の内径の下端（点の単位で %2）の先に、長さの 2 % を超えて離れています。%4</translation>
    </message>
    <message>
        <source>every reading lies in the first fifth of the %1-sun bore (the last at %2 mm of %3 mm); %4</source>
        <translation>実測がすべて %1 寸の内径の最初の五分の一にあります（最後は %3 mm のうち %2 mm）。%4</translation>
    </message>
    <message>
        <source>%1 mm is more than 25 % away from the target, %2 mm at %3 mm from the top end</source>
        <translation>%1 mm は目標から 25 % を超えて外れています（上端から %3 mm で目標 %2 mm）</translation>
    </message>
    <message>
        <source>%1 more readings are more than 25 % away from the target</source>
        <translation>ほかに %1 の実測が目標から 25 % を超えて外れています</translation>
    </message>
    <message>
        <source>the plot&apos;s diameters or positions are too far apart to draw</source>
        <translation>図の内径か位置の幅が広すぎて描けません</translation>
    </message>
    <message>
        <source>%1 mm lies before the top end (0.00 mm)</source>
        <translation>%1 mm は上端（0.00 mm）より手前です</translation>
    </message>
    <message>
        <source>%1 mm lies past the bottom end (%2 mm)</source>
        <translation>%1 mm は下端（%2 mm）の先です</translation>
    </message>
    <message>
        <source>length %1, station %2: %3</source>
        <translation>長さ %1、点 %2：%3</translation>
    </message>
    <message>
        <source>the scaled diameter is not a number of mm with two decimals</source>
        <translation>換算した内径が小数二桁の mm で書けません</translation>
    </message>
    <message>
        <source>the measured diameter is not a number of mm with two decimals</source>
        <translation>実測の内径が小数二桁の mm で書けません</translation>
    </message>
    <message>
        <source>an air column needs a bore from its top end, in order, every diameter above 0</source>
        <translation>気柱には上端から順に並び、どの内径も 0 より大きい内径が要ります</translation>
    </message>
    <message>
        <source>every hole of an air column must lie on its bore</source>
        <translation>気柱の指孔はすべて内径の上になければなりません</translation>
    </message>
    <message>
        <source>the acoustic model gives a value that is not a finite number for this flute</source>
        <translation>この管では音響のモデルが有限でない値を出します</translation>
    </message>
    <message>
        <source>hole %1 of %2 at %3 mm lies outside its bore, 0 to %4 mm</source>
        <translation>%2の指孔 %1（%3 mm）が内径（0〜%4 mm）の外にあります</translation>
    </message>
    <message>
        <source>hole %1 of %2 is %3 mm wide; the tone-hole model takes holes from %4 mm up</source>
        <translation>%2の指孔 %1 の径は %3 mm です。指孔のモデルが扱うのは %4 mm 以上です</translation>
    </message>
    <message>
        <source>hole %1 of %2 has a chimney below 0 mm: the outer diameter is narrower than the bore there</source>
        <translation>%2の指孔 %1 の深さが 0 mm 未満です：そこでは外径が内径より細くなっています</translation>
    </message>
    <message>
        <source>hole %1 of %2 is %3 mm wide, not narrower than the bore there (%4 mm)</source>
        <translation>%2の指孔 %1 の径は %3 mm で、そこの内径（%4 mm）より細くありません</translation>
    </message>
    <message>
        <source>hole %1 of %2 overlaps hole %3</source>
        <translation>%2の指孔 %1 が指孔 %3 に重なっています</translation>
    </message>
    <message>
        <source>the bore of %1 is %2 mm wide at %3 mm; the tuning takes bores from %4 to %5 mm</source>
        <translation>%1の内径は %3 mm で %2 mm です。音律が扱う内径は %4〜%5 mm です</translation>
    </message>
    <message>
        <source>the fingering %1 opens hole %2, which %3 does not have</source>
        <translation>運指 %1 が指孔 %2 を開けますが、%3にその指孔はありません</translation>
    </message>
    <message>
        <source>the %1-sun flute</source>
        <translation>%1 寸の管</translation>
    </message>
    <message>
        <source>the acoustic model gives an impedance that is not a finite number at %1 Hz for this flute</source>
        <translation>この管では音響のモデルが %1 Hz で有限でないインピーダンスを出します</translation>
    </message>
    <message>
        <source>the flute plays no ro below %1 Hz to tune its length by</source>
        <translation>長さを合わせる筒音（ロ）が %1 Hz 以下で鳴りません</translation>
    </message>
    <message>
        <source>no length from %1 to %2 mm plays ro at its note</source>
        <translation>%1〜%2 mm のどの長さでも筒音（ロ）が目標の音に鳴りません</translation>
    </message>
    <message>
        <source>the length that plays ro at its note could not be found</source>
        <translation>筒音（ロ）が目標の音に鳴る長さが見つかりません</translation>
    </message>
    <message>
        <source>the chart&apos;s font IPAPGothic is missing (package fonts-ipafont-gothic)</source>
        <translation>チャートのフォント IPAPGothic がありません (パッケージ fonts-ipafont-gothic)</translation>
    </message>
    <message>
        <source>%1 sun: %2</source>
        <translation>%1 寸：%2</translation>
    </message>
    <message>
        <source>a reference profile is already there; give --replace to replace it</source>
        <translation>基準プロファイルがすでにあります。置き換えるには --replace を付けてください</translation>
    </message>
    <message>
        <source>the default holes: %1</source>
        <translation>既定の指孔：%1</translation>
    </message>
    <message>
        <source>hole %1</source>
        <translation>指孔 %1</translation>
    </message>
    <message>
        <source>the bottom end</source>
        <translation>下端</translation>
    </message>
    <message>
        <source>the measured %1-sun flute</source>
        <translation>実測した %1 寸の管</translation>
    </message>
    <message>
        <source>the PDF&apos;s catalog cannot be marked to print at actual size</source>
        <translation>PDF に原寸で印刷する指定を付けられません</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH must be a whole number of seconds since 1970, not &quot;%1&quot;</source>
        <translation>SOURCE_DATE_EPOCH は 1970 年からの秒数の整数です。&quot;%1&quot; ではありません</translation>
    </message>
    <message>
        <source>%1 (in place: %2)</source>
        <translation>%1（置かれたもの：%2）</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>注意：%1</translation>
    </message>
    <message>
        <source>every file was written, but the report could not be written to standard output: %1</source>
        <translation>ファイルはすべて書きましたが、報告を標準出力に書けませんでした：%1</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>標準出力に書けませんでした：%1</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <source>its first line, &quot;%1&quot;, is the header of no file Tolvane reads</source>
        <translation>最初の行 &quot;%1&quot; は Tolvane が読むどのファイルの見出しでもありません</translation>
    </message>
    <message>
        <source>line %1, &quot;%2&quot;, is a row of no file Tolvane reads</source>
        <translation>%1 行目 &quot;%2&quot; は Tolvane が読むどのファイルの行でもありません</translation>
    </message>
    <message>
        <source>it holds no rows</source>
        <translation>行がありません</translation>
    </message>
    <message>
        <source>its rows mix single numbers with pairs or labels, as no file Tolvane reads does</source>
        <translation>数ひとつの行と、組や名前の行が混ざっています。Tolvane が読むファイルにはありません</translation>
    </message>
    <message>
        <source>expected a number, not &quot;%1&quot;</source>
        <translation>数でなければなりません（&quot;%1&quot; ではなく）</translation>
    </message>
    <message>
        <source>expected a whole number, not &quot;%1&quot;</source>
        <translation>整数でなければなりません（&quot;%1&quot; ではなく）</translation>
    </message>
    <message>
        <source>expected a setting, key = value, not &quot;%1&quot;</source>
        <translation>設定（キー = 値）でなければなりません（&quot;%1&quot; ではなく）</translation>
    </message>
    <message>
        <source>the setting %1 is given twice</source>
        <translation>設定 %1 が二度あります</translation>
    </message>
    <message>
        <source>unknown setting %1</source>
        <translation>設定 %1 は知りません</translation>
    </message>
    <message>
        <source>a flute file</source>
        <translation>笛ファイル</translation>
    </message>
    <message>
        <source>the path %1 holds a line end, which a flute file cannot keep</source>
        <translation>パス %1 には改行が含まれ、笛ファイルに書けません</translation>
    </message>
    <message>
        <source>expected a number of mm, not &quot;%1&quot;</source>
        <translation>mm の数でなければなりません（&quot;%1&quot; ではなく）</translation>
    </message>
    <message>
        <source>the bench sheet holds %1 measured diameters; fill in at least two in its column measured_mm</source>
        <translation>作業表の実測内径は %1 個です。列 measured_mm に少なくとも二つ記入してください</translation>
    </message>
    <message>
        <source>the setting %1 must be from %2 to %3, not %4</source>
        <translation>設定 %1 は %2 から %3 まででなければなりません（%4 ではなく）</translation>
    </message>
    <message>
        <source>the paper must be a4, a3 or letter, not &quot;%1&quot;</source>
        <translation>用紙は a4、a3、letter のいずれかでなければなりません（&quot;%1&quot; ではなく）</translation>
    </message>
    <message>
        <source>a %1-sun flute? Choose %1 sun, or %2</source>
        <translation>%1寸の笛では？ %1寸を選ぶか、%2</translation>
    </message>
    <message>
        <source>this gauge file ends at %1 mm, not at the %2-sun flute&apos;s bottom end (%3 mm)</source>
        <translation>この実測ファイルは %1 mm で終わり、%2寸の笛の下端（%3 mm）ではありません</translation>
    </message>
    <message>
        <source>the flute length %1 mm lies more than a semitone from the %2-sun pitch length (%3 mm)</source>
        <translation>笛の長さ %1 mm は %2寸の音程の長さ（%3 mm）から半音より離れています</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be looked at</source>
        <translation>設定ファイル %1 を調べられません</translation>
    </message>
    <message>
        <source>the settings file %1 is a symbolic link</source>
        <translation>設定ファイル %1 はシンボリックリンクです</translation>
    </message>
    <message>
        <source>the settings file %1 is not a regular file</source>
        <translation>設定ファイル %1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>the settings file %1 belongs to another user</source>
        <translation>設定ファイル %1 は別のユーザーのものです</translation>
    </message>
    <message>
        <source>line %1 of the remembered settings is left out: %2</source>
        <translation>記憶した設定の %1 行目を除きました: %2</translation>
    </message>
    <message>
        <source>the remembered file %1 is not an absolute path, so it is left out</source>
        <translation>記憶したファイル %1 は絶対パスではないので除きました</translation>
    </message>
    <message>
        <source>%1: the workbench starts with its defaults and remembers nothing</source>
        <translation>%1: 工房は既定値で始まり、何も記憶しません</translation>
    </message>
    <message>
        <source>%1: the workbench starts with its defaults and remembers them in %2</source>
        <translation>%1: 工房は既定値で始まり、%2 に記憶します</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2), so the workbench starts with its defaults</source>
        <translation>設定ファイル %1 を読めない（%2）ので、工房は既定値で始まります</translation>
    </message>
    <message>
        <source>the settings cannot be written</source>
        <translation>設定を書けません</translation>
    </message>
    <message>
        <source>no longer there, so left out: %1</source>
        <translation>もうないので除きました: %1</translation>
    </message>
    <message>
        <source>give the flute&apos;s length</source>
        <translation>笛の長さを入れてください</translation>
    </message>
    <message>
        <source>use the pitch length</source>
        <translation>音程の長さを使ってください</translation>
    </message>
    <message>
        <source>the minimiser could not be made</source>
        <translation>最適化を用意できませんでした</translation>
    </message>
    <message>
        <source>the minimiser failed (NLopt result %1)</source>
        <translation>最適化が失敗しました（NLopt の結果 %1）</translation>
    </message>
    <message>
        <source>a register</source>
        <translation>音域</translation>
    </message>
    <message>
        <source>the recording&apos;s file is missing</source>
        <translation>録音のファイルがありません</translation>
    </message>
    <message>
        <source>a frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>a played frequency is from 20 to 4000 Hz</source>
        <translation>鳴らした音の周波数は 20〜4000 Hz です</translation>
    </message>
    <message>
        <source>a temperature</source>
        <translation>気温</translation>
    </message>
    <message>
        <source>a temperature is from -10 to 45 °C</source>
        <translation>気温は -10〜45℃ です</translation>
    </message>
    <message>
        <source>%1 in register %2 is given twice</source>
        <translation>音域 %2 の %1 が二度あります</translation>
    </message>
    <message>
        <source>a played-notes file holds at most %1 notes</source>
        <translation>鳴らした音のファイルは %1 音までです</translation>
    </message>
    <message>
        <source>a played-notes file needs at least one note</source>
        <translation>鳴らした音のファイルには一音以上が要ります</translation>
    </message>
    <message>
        <source>a played-notes file</source>
        <translation>鳴らした音のファイル</translation>
    </message>
    <message>
        <source>an otsu note (register 1), ro best</source>
        <translation>乙の音（音域 1）、できれば筒音</translation>
    </message>
    <message>
        <source>the played notes cannot calibrate the model: add %1</source>
        <translation>鳴らした音ではモデルを較正できません。次を加えてください：%1</translation>
    </message>
    <message>
        <source>the holes are drilled already: only their diameters can grow (--design diameters)</source>
        <translation>指孔はもう開いています。径を広げることしかできません（--design diameters）</translation>
    </message>
    <message>
        <source>hole %1 cannot be %2 mm wide: the bore is %3 mm where it may stand</source>
        <translation>指孔 %1 は %2 mm の径にできません：置ける所の内径が %3 mm です</translation>
    </message>
    <message>
        <source>the pitch tracker cannot be made for %1 samples per second</source>
        <translation>毎秒 %1 サンプルでは音高を追えません</translation>
    </message>
    <message>
        <source>the recording is %1 s long: too short to hear a note in</source>
        <translation>録音は %1 秒で、音を聞き取るには短すぎます</translation>
    </message>
    <message>
        <source>silence from 0 to %1 s: no note to hear</source>
        <translation>0〜%1 秒は無音で、聞き取る音がありません</translation>
    </message>
    <message>
        <source>no steady pitch from 0 to %1 s: a note held for %2 s or more is needed</source>
        <translation>0〜%1 秒に安定した音高がありません。%2 秒以上のばした音が要ります</translation>
    </message>
    <message>
        <source>two notes: %1 Hz from %2 to %3 s and %4 Hz from %5 to %6 s</source>
        <translation>二つの音：%2〜%3 秒に %1 Hz、%5〜%6 秒に %4 Hz</translation>
    </message>
    <message>
        <source>not a sound file libsndfile reads (WAV, FLAC or Ogg): %1</source>
        <translation>libsndfile が読める音のファイル（WAV、FLAC、Ogg）ではありません：%1</translation>
    </message>
    <message>
        <source>a recording at %1 samples per second cannot be heard</source>
        <translation>毎秒 %1 サンプルの録音は聞き取れません</translation>
    </message>
    <message>
        <source>a recording is at most %1 s long: one note held</source>
        <translation>録音は %1 秒までです：のばした一音</translation>
    </message>
    <message>
        <source>a recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 is none of the fingerings in use</source>
        <translation>%1 は使っている運指にありません</translation>
    </message>
    <message>
        <source>holes %1 and %2 cannot come within a hand&apos;s reach: they end %3 mm apart, at most %4 mm</source>
        <translation>指孔 %1 と %2 は手の届く間隔に収まりません：%3 mm 離れます（最大 %4 mm）</translation>
    </message>
    <message>
        <source>holes %1 and %2 cannot stand far enough apart for two fingers: they end %3 mm apart, at least %4 mm</source>
        <translation>指孔 %1 と %2 は指二本が並ぶほど離せません：%3 mm 離れます（最小 %4 mm）</translation>
    </message>
    <message>
        <source>the design plays further from its notes than the holes as given (rms %1 c against %2 c): keep the holes as they are</source>
        <translation>設計した指孔は与えた指孔より目標の音から遠くなります（rms %1 c、与えた指孔は %2 c）：指孔はそのままにしてください</translation>
    </message>
    <message>
        <source>nothing to design: no fingering in use opens a hole</source>
        <translation>設計するものがありません：使っている運指はどの指孔も開けません</translation>
    </message>
    <message>
        <source>the settings file %1 is larger than 64 KiB</source>
        <translation>設定ファイル %1 は 64 KiB より大きくなっています</translation>
    </message>
    <message>
        <source>the settings file %1 is larger than 64 KiB, so the workbench remembers nothing</source>
        <translation>設定ファイル %1 は 64 KiB より大きいので、工房は何も記憶しません</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>ファイルシステムが読み取り専用です</translation>
    </message>
    <message>
        <source>the folder may not be written</source>
        <translation>フォルダに書き込む権限がありません</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>その場所にフォルダがあります</translation>
    </message>
    <message>
        <source>a file of that name was made meanwhile</source>
        <translation>その間に同じ名前のファイルが作られました</translation>
    </message>
    <message>
        <source>its folder is no longer there</source>
        <translation>フォルダがもうありません</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>パスの途中にフォルダでないものがあります</translation>
    </message>
    <message>
        <source>a link stands in its place</source>
        <translation>その場所にリンクがあります</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>ディスクが入出力エラーを報告しました</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>システムエラー %1</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>ファイルを作成できません</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>ファイルを作成できません：%1</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ファイルではなくフォルダです</translation>
    </message>
    <message>
        <source>a zero byte, which no text holds: this is not a text file</source>
        <translation>テキストにはないゼロのバイトがあります：テキストファイルではありません</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; is not UTF-8 text; save the file as UTF-8</source>
        <translation>ラベル「%1」は UTF-8 のテキストではありません。ファイルを UTF-8 で保存してください</translation>
    </message>
    <message>
        <source>nothing to design: no fingering in use opens a hole of %1</source>
        <translation>設計するものがありません：使う運指のどれも %1 の指孔を開きません</translation>
    </message>
    <message>
        <source>nothing to design: every hole a fingering opens is kept</source>
        <translation>設計するものがありません：運指が開く指孔はすべてそのままにする指定です</translation>
    </message>
    <message>
        <source>--lock-holes names hole %1, which %2 does not have</source>
        <translation>--lock-holes が指孔 %1 を挙げていますが、%2 にはありません</translation>
    </message>
    <message>
        <source>the mouth of an air column must lie on its bore, above its bottom end</source>
        <translation>気柱の歌口は管内、下端より上になければなりません</translation>
    </message>
    <message>
        <source>%1 kan (line %2)</source>
        <translation>%1 の甲（%2 行）</translation>
    </message>
    <message>
        <source>%1 otsu (line %2)</source>
        <translation>%1 の乙（%2 行）</translation>
    </message>
    <message>
        <source>the utaguchi&apos;s k</source>
        <translation>歌口の k</translation>
    </message>
    <message>
        <source>the mouth&apos;s volume</source>
        <translation>歌口の容積</translation>
    </message>
    <message>
        <source>the open holes&apos; length</source>
        <translation>開けた指孔の長さ</translation>
    </message>
    <message>
        <source>the closed holes&apos; length</source>
        <translation>閉じた指孔の長さ</translation>
    </message>
    <message>
        <source>the pull on kan</source>
        <translation>甲の引き</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>the played notes would take %1 past %2, its bound; the notes that pull it there: %3 (notes of another flute or length, or misread?)</source>
        <translation>鳴らした音に合わせると%1が限界の %2 を越えます。そこへ引く音：%3（別の笛か長さの音、または読み違いでは？）</translation>
    </message>
    <message>
        <source>no utaguchi&apos;s k from %1 to %2 makes this flute play its otsu notes where they were played: are they of this flute, at this length?</source>
        <translation>歌口の k を %1 から %2 のどこにしても、この笛は乙の音を鳴らした高さで鳴りません。この笛、この長さの音ですか？</translation>
    </message>
    <message>
        <source>the model of this flute plays no note with %1</source>
        <translation>この笛のモデルは %1 で鳴りません</translation>
    </message>
    <message>
        <source>the model of this flute has no kan with %1 (no resonance from 1.7 to 2.3 times its otsu)</source>
        <translation>この笛のモデルには %1 の甲がありません（乙の 1.7〜2.3 倍に共鳴がありません）</translation>
    </message>
    <message>
        <source>%1&apos;s registers are swapped: %2 Hz, given as otsu, is where it sounds in kan, and %3 Hz (line %4), given as kan, where it sounds in otsu</source>
        <translation>%1 の音域が入れ替わっています。乙とした %2 Hz は甲で鳴る高さ、甲とした %3 Hz（%4 行）は乙で鳴る高さです</translation>
    </message>
    <message>
        <source>%1 Hz is where %2 sounds in otsu, not in kan: register 1?</source>
        <translation>%1 Hz は %2 が甲ではなく乙で鳴る高さです。音域 1 では？</translation>
    </message>
    <message>
        <source>%1 Hz is where %2 sounds in kan, not in otsu: register 2?</source>
        <translation>%1 Hz は %2 が乙ではなく甲で鳴る高さです。音域 2 では？</translation>
    </message>
    <message>
        <source>%1 Hz lies %2 c from where %3 sounds in %4 in the calibrated model (another fingering, or a misread tuner?)</source>
        <translation>%1 Hz は較正したモデルで %3 が%4で鳴る高さから %2 c 離れています（別の運指、またはチューナーの読み違いでは？）</translation>
    </message>
    <message>
        <source>kan</source>
        <translation>甲</translation>
    </message>
    <message>
        <source>otsu</source>
        <translation>乙</translation>
    </message>
    <message>
        <source>one note more: the utaguchi&apos;s k and its uncertainty need two notes</source>
        <translation>もう一音：歌口の k とその不確かさには二音が要ります</translation>
    </message>
    <message>
        <source>one note more: the utaguchi&apos;s k, the pull on kan and their uncertainty need three notes</source>
        <translation>もう一音：歌口の k、甲の引きとその不確かさには三音が要ります</translation>
    </message>
    <message>
        <source>%1 (line %2) lies %3 c from the calibrated model: a leak, a wrong fingering or a half-covered hole?</source>
        <translation>%1（%2 行）は較正したモデルから %3 c 離れています。漏れ、運指の違い、指孔の半開きでは？</translation>
    </message>
    <message>
        <source>%1 kan</source>
        <translation>%1 の甲</translation>
    </message>
    <message>
        <source>%1 otsu</source>
        <translation>%1 の乙</translation>
    </message>
    <message>
        <source>being heard</source>
        <translation>聴いています</translation>
    </message>
    <message>
        <source>the mouth, %1 mm below the top end, lies below hole %2 at %3 mm: every hole must lie below the mouth</source>
        <translation>上端から %1 mm の歌口が、%3 mm にある %2 番の指孔より下にあります。指孔はすべて歌口より下になければなりません</translation>
    </message>
    <message>
        <source>every %1 mm</source>
        <translation>%1 mm ごと</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>no drill fits hole %1: it must lie from ⌀%2 to ⌀%3 mm, and the drills are %4</source>
        <translation>指孔 %1 に合うドリルがありません：径は ⌀%2〜⌀%3 mm でなければならず、ドリルは %4 です</translation>
    </message>
    <message>
        <source>the flute file names no gauge file, and --ream-plan needs the measured bore to plan for (--measured)</source>
        <translation>フルートファイルにゲージファイルがありません。--ream-plan には計画する測った内径（--measured）が要ります</translation>
    </message>
    <message>
        <source>its fields are separated by semicolons, not commas; the header is %1</source>
        <translation>欄がカンマでなくセミコロンで区切られています。見出しは %1 です</translation>
    </message>
    <message>
        <source>its fields are separated by tabs, not commas; the header is %1</source>
        <translation>欄がカンマでなくタブで区切られています。見出しは %1 です</translation>
    </message>
    <message>
        <source>a FIFO, a device or a socket stands in its place</source>
        <translation>そこには FIFO、デバイスまたはソケットがあります</translation>
    </message>
    <message>
        <source>a link that leads nowhere stands in its place</source>
        <translation>そこにはどこも指さないリンクがあります</translation>
    </message>
    <message>
        <source>its folder %1 is a link that leads nowhere</source>
        <translation>フォルダー %1 がどこも指さないリンクです</translation>
    </message>
    <message>
        <source>these notes were played on holes drilled already: only their diameters can grow (--design diameters)</source>
        <translation>これらの音はもう開けた指孔で吹かれています。径を広げることしかできません（--design diameters）</translation>
    </message>
    <message>
        <source>an outer diameter of %1 mm is narrower than the bore of %2 at %3 (%4 mm)</source>
        <translation>外径 %1 mm は%2の%3での内径（%4 mm）より細いです</translation>
    </message>
    <message>
        <source>a bore of %1 mm is as wide as the bamboo, whose outer diameter is %2 mm at %3 sun</source>
        <translation>内径 %1 mm は竹の外径（%3 寸で %2 mm）と同じかそれより太くなっています</translation>
    </message>
    <message>
        <source>the flute file names no played notes, and --check needs the calibration they make (--played)</source>
        <translation>笛ファイルに鳴らした音がなく、--check にはそれによる較正が要ります（--played）</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>bench sheet</source>
        <translation>作業表</translation>
    </message>
    <message>
        <source>gauges %1</source>
        <translation>実測 %1</translation>
    </message>
    <message>
        <source>flute length %1 (%2), top end at 0 mm</source>
        <translation>管長 %1（%2）、上端が 0 mm</translation>
    </message>
    <message>
        <source>flute</source>
        <translation>管</translation>
    </message>
    <message>
        <source>maker</source>
        <translation>製作者</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>outer ⌀ top</source>
        <translation>外径 上</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>肉厚</translation>
    </message>
    <message>
        <source>position from the top end (mm)   ·   inner diameter (mm)   ·   solid: target</source>
        <translation>上端からの位置（mm）   ·   内径（mm）   ·   実線：目標</translation>
    </message>
    <message>
        <source>   dashed: measured</source>
        <translation>   破線：実測</translation>
    </message>
    <message>
        <source>position mm</source>
        <translation>位置 mm</translation>
    </message>
    <message>
        <source>from bottom mm</source>
        <translation>下端から mm</translation>
    </message>
    <message>
        <source>target mm</source>
        <translation>目標 mm</translation>
    </message>
    <message>
        <source>measured mm</source>
        <translation>実測 mm</translation>
    </message>
    <message>
        <source>difference mm</source>
        <translation>差 mm</translation>
    </message>
    <message>
        <source>difference = measured − target:   + wider than the target: fill   ·   − narrower: ream</source>
        <translation>差 = 実測 − 目標：   + 目標より太い：地を塗る   ·   − 細い：削る</translation>
    </message>
    <message>
        <source>position (station units)</source>
        <translation>位置（点の単位）</translation>
    </message>
    <message>
        <source>inner diameter (mm)</source>
        <translation>内径（mm）</translation>
    </message>
    <message>
        <source>Tolvane  shakuhachi bores</source>
        <translation>Tolvane  尺八の内径</translation>
    </message>
    <message>
        <source>coefficient %1</source>
        <translation>係数 %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>プロファイル %1</translation>
    </message>
    <message>
        <source>pitch length</source>
        <translation>音高による長さ</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>実測</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <comment>with shaku and sun</comment>
        <extracomment>The length in mm, and the same in shaku, sun and bu where the language counts so; in English only the mm.</extracomment>
        <translation>%1 mm（%2尺%3寸%4分）</translation>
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
        <source>hole %1 (back), %2 mm</source>
        <translation>指孔 %1（裏）、%2 mm</translation>
    </message>
    <message>
        <source>hole %1, %2 mm</source>
        <translation>指孔 %1、%2 mm</translation>
    </message>
    <message>
        <source>flute length %1</source>
        <translation>管長 %1</translation>
    </message>
    <message>
        <source>The change in cents if the bore is widened by %1 mm in diameter over %2 mm centred at each place: above 0 reaming there raises the note, below 0 it lowers it.</source>
        <translation>各所を中心に %2 mm にわたり内径を %1 mm 広げたときの音の動き（セント）：0 より上ならそこを削ると音が上がり、下なら下がります。</translation>
    </message>
    <message>
        <source>cents</source>
        <translation>セント</translation>
    </message>
    <message>
        <source>mm from the top end</source>
        <translation>上端からの mm</translation>
    </message>
    <message>
        <source>%1 back</source>
        <translation>%1 裏</translation>
    </message>
    <message>
        <source>otsu %1</source>
        <translation>乙 %1</translation>
    </message>
    <message>
        <source>kan %1</source>
        <translation>甲 %1</translation>
    </message>
    <message>
        <source>octave balance of %1 (kan − otsu)</source>
        <translation>%1のオクターブ（甲 − 乙）</translation>
    </message>
    <message>
        <source> — cut here</source>
        <translation> — ここで切る</translation>
    </message>
    <message>
        <source>top end (utaguchi)</source>
        <translation>上端（歌口）</translation>
    </message>
    <message>
        <source>bottom end</source>
        <translation>下端</translation>
    </message>
    <message>
        <source>trim</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>template 1:1</source>
        <translation>原寸型紙</translation>
    </message>
    <message>
        <source>100 mm — print at 100 % (actual size)</source>
        <translation>100 mm — 100 %（原寸）で印刷</translation>
    </message>
    <message>
        <source>The wall lines are 0.28 mm wide, centred on the bore&apos;s wall: cut or scribe along their middle.</source>
        <translation>壁の線の幅は 0.28 mm で、内径の壁を中心にしています：線の中央に沿って切るか罫書いてください。</translation>
    </message>
    <message>
        <source>tuning</source>
        <translation>音律</translation>
    </message>
    <message>
        <source>measured %1</source>
        <translation>実測 %1</translation>
    </message>
    <message>
        <source>flute length %1 (%2)</source>
        <translation>管長 %1（%2）</translation>
    </message>
    <message>
        <source>cents off the target</source>
        <translation>目標からのずれ（セント）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>fingering and register</comment>
        <translation>%2の%1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>octave %1</source>
        <translation>オクターブ %1</translation>
    </message>
    <message>
        <source>, measured %1</source>
        <translation>、実測 %1</translation>
    </message>
    <message>
        <source>target bore</source>
        <translation>目標の内径</translation>
    </message>
    <message>
        <source>measured bore</source>
        <translation>実測の内径</translation>
    </message>
    <message>
        <source>Cents off the equal-tempered note; octave = kan − otsu. Bars beyond ±100 c end in an arrow.</source>
        <translation>平均律の音からのずれ（セント）。オクターブ = 甲 − 乙。±100 c を超える棒は矢印で終わります。</translation>
    </message>
    <message>
        <source>The air column only: meri, kari and the player move a note by tens of cents.</source>
        <translation>気柱のみの予測です：メリ・カリと吹き手で音は数十セント動きます。</translation>
    </message>
    <message>
        <source>%1 °C, %2 %</source>
        <translation>%1℃、%2 %</translation>
    </message>
    <message>
        <source>A4 %1 Hz</source>
        <translation>A4 %1 Hz</translation>
    </message>
    <message>
        <source>utaguchi k %1</source>
        <translation>歌口 k %1</translation>
    </message>
    <message>
        <source>measured − target in mm: + wider than the target, to fill; − narrower, to ream; largest %1 mm</source>
        <translation>実測 − 目標（mm）: + 目標より広い、埋める · − 狭い、削る · 最大 %1 mm</translation>
    </message>
    <message>
        <source>the diameters of the holes a fingering opens, their places kept</source>
        <translation>運指が開く指孔の径（位置はそのまま）</translation>
    </message>
    <message>
        <source>the places of the holes a fingering opens, their diameters kept</source>
        <translation>運指が開く指孔の位置（径はそのまま）</translation>
    </message>
    <message>
        <source>the diameters and places of the holes a fingering opens</source>
        <translation>運指が開く指孔の径と位置</translation>
    </message>
    <message>
        <source>hole %1 at its smallest, ⌀%2 mm</source>
        <translation>指孔 %1 が最小径、⌀%2 mm</translation>
    </message>
    <message>
        <source>hole %1 at its largest, ⌀%2 mm</source>
        <translation>指孔 %1 が最大径、⌀%2 mm</translation>
    </message>
    <message>
        <source>hole %1 as near its neighbour as a finger allows, %2 mm</source>
        <translation>指孔 %1 が指の許す限り隣に近い、%2 mm</translation>
    </message>
    <message>
        <source>hole %1 as far from its neighbour as a hand reaches, %2 mm</source>
        <translation>指孔 %1 が手の届く限り隣から遠い、%2 mm</translation>
    </message>
    <message>
        <source>hole %1 as far as it may move, at %2 mm</source>
        <translation>指孔 %1 が動ける限りまで動いた、%2 mm</translation>
    </message>
    <message>
        <source>hole design</source>
        <translation>指孔の設計</translation>
    </message>
    <message>
        <source>Designed: %1 (holes %2); otsu weighs 1, kan %3.</source>
        <translation>設計したもの：%1（指孔 %2）。重みは乙 1、甲 %3。</translation>
    </message>
    <message>
        <source>Limits: diameters %1 to %2 mm; neighbouring front holes at least the larger diameter + %3 mm and at most %4 mm apart.</source>
        <translation>範囲：径 %1〜%2 mm。隣り合う表の指孔は、大きい方の径 + %3 mm 以上、%4 mm 以下離す。</translation>
    </message>
    <message>
        <source>Kept as given: hole %1 (no fingering opens it).</source>
        <translation>そのまま：指孔 %1（開ける運指がありません）。</translation>
    </message>
    <message>
        <source>No limit was reached.</source>
        <translation>どの範囲の端にも達していません。</translation>
    </message>
    <message>
        <source>Limit reached: %1.</source>
        <translation>範囲の端：%1。</translation>
    </message>
    <message>
        <source>as designed</source>
        <translation>設計後</translation>
    </message>
    <message>
        <source>as given</source>
        <translation>設計前</translation>
    </message>
    <message>
        <source>, as given %1</source>
        <translation>、設計前 %1</translation>
    </message>
    <message>
        <source>ream plan</source>
        <translation>削りの計画</translation>
    </message>
    <message>
        <source>, widened or filled</source>
        <translation>（広げるか埋める）</translation>
    </message>
    <message>
        <source>, widened only</source>
        <translation>（広げるだけ）</translation>
    </message>
    <message>
        <source>Found on the notes&apos; sensitivities and played again by the full model (rounds: %1): the full model within %2 c of the prediction. Ream, measure again, plan again.</source>
        <translation>音の感度から求め、音響モデル全体で鳴らし直しました（%1 回）：モデル全体と予測の差は %2 c 以内。削り、測り直し、計画し直してください。</translation>
    </message>
    <message>
        <source>Nothing to ream: no change brings the notes nearer.</source>
        <translation>削る所はありません：どの変化も音を目標に近づけません。</translation>
    </message>
    <message>
        <source>as reamed</source>
        <translation>削った後</translation>
    </message>
    <message>
        <source>as measured</source>
        <translation>実測</translation>
    </message>
    <message>
        <source>, as measured %1</source>
        <translation>、実測 %1</translation>
    </message>
    <message>
        <source>ream mm</source>
        <translation>削る mm</translation>
    </message>
    <message>
        <source>Aimed at the notes the target bore plays in the same model, so that the model&apos;s own error cancels: a bore equal to its target needs nothing.</source>
        <translation>同じモデルで目標の内径が鳴らす音をねらいました。モデルの誤差は打ち消し合い、目標と同じ内径には何も要りません。</translation>
    </message>
    <message>
        <source>Aimed at the equal-tempered scale through the model calibrated on the notes the flute played.</source>
        <translation>笛が鳴らした音で較正したモデルで平均律の音階をねらいました。</translation>
    </message>
    <message>
        <source>Aimed at the equal-tempered scale through the model alone, which no played note has corrected: give the notes the flute plays to calibrate it.</source>
        <translation>どの鳴らした音にも正されていないモデルだけで平均律の音階をねらいました。較正には笛が鳴らす音を与えてください。</translation>
    </message>
    <message>
        <source>On the measured bore (%1).</source>
        <translation>実測の内径で（%1）。</translation>
    </message>
    <message>
        <source>On the target bore.</source>
        <translation>目標の内径で。</translation>
    </message>
    <message>
        <source>Bands of %1 mm, each changed uniformly by at most %2 mm of diameter in this pass%3; otsu weighs 1, kan %4. Of two changes that tune the notes alike, the one that brings the bore nearer its target is chosen.</source>
        <translation>%1 mm の帯ごとに、この回は径を一様に %2 mm まで変えます%3。重みは乙 1、甲 %4。音を同じだけ合わせる二つの変え方のうち、内径を目標に近づける方を選びます。</translation>
    </message>
    <message>
        <source>hole %1 as wide as the room to its neighbour allows, ⌀%2 mm</source>
        <translation>指孔 %1 が隣との間の許す限り大きい、⌀%2 mm</translation>
    </message>
    <message>
        <source>hole %1 as wide as the bore allows, ⌀%2 mm</source>
        <translation>指孔 %1 が内径の許す限り大きい、⌀%2 mm</translation>
    </message>
    <message>
        <source>‡ Hz: another resonance as strong as kan&apos;s; the flute may sound it instead.</source>
        <translation>‡ Hz：甲と同じほど強いもう一つの共鳴。尺八はこちらで鳴ることもあります。</translation>
    </message>
    <message>
        <source>holes %1 and %2 stand %3 mm apart, beyond a hand&apos;s reach of %4 mm: their places are kept as given</source>
        <translation>指孔 %1 と %2 は %3 mm 離れていて、手の届く %4 mm を超えています。位置はそのままです</translation>
    </message>
    <message>
        <source>mm from the top end (utaguchi, on the left) · bore and holes at one scale · dashed: the holes as given · solid: as designed</source>
        <translation>上端（歌口、左）からの mm ・ 内径と指孔は同じ縮尺 ・ 破線：設計前の指孔 ・ 実線：設計後</translation>
    </message>
    <message>
        <source>hole</source>
        <translation>指孔</translation>
    </message>
    <message>
        <source>from the top, mm</source>
        <translation>上端から mm</translation>
    </message>
    <message>
        <source>from the bottom, mm</source>
        <translation>下端から mm</translation>
    </message>
    <message>
        <source>⌀ found, mm</source>
        <translation>求めた径 mm</translation>
    </message>
    <message>
        <source>⌀ to drill, mm</source>
        <translation>開ける径 mm</translation>
    </message>
    <message>
        <source>chimney, mm</source>
        <translation>孔の深さ mm</translation>
    </message>
    <message>
        <source>as given: ⌀ mm</source>
        <translation>設計前の径 mm</translation>
    </message>
    <message>
        <source>as given: from the top, mm</source>
        <translation>設計前の位置 上端から mm</translation>
    </message>
    <message>
        <source>%1 (back)</source>
        <translation>%1（裏）</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>そのまま</translation>
    </message>
    <message>
        <source>fingering</source>
        <translation>運指</translation>
    </message>
    <message>
        <source>otsu as designed, c</source>
        <translation>乙 設計後 セント</translation>
    </message>
    <message>
        <source>otsu as given, c</source>
        <translation>乙 設計前 セント</translation>
    </message>
    <message>
        <source>kan as designed, c</source>
        <translation>甲 設計後 セント</translation>
    </message>
    <message>
        <source>kan as given, c</source>
        <translation>甲 設計前 セント</translation>
    </message>
    <message>
        <source>to, mm</source>
        <translation>まで mm</translation>
    </message>
    <message>
        <source>change of ⌀, mm</source>
        <translation>径の変化 mm</translation>
    </message>
    <message>
        <source>work</source>
        <translation>作業</translation>
    </message>
    <message>
        <source>ream</source>
        <translation>削る</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>埋める</translation>
    </message>
    <message>
        <source>mm from the top end · inner diameter, mm · dashed: as measured · solid: as reamed · shaded: ream (orange) or fill (blue)</source>
        <translation>上端からの mm ・ 内径 mm ・ 破線：実測 ・ 実線：削った後 ・ 網掛け：削る（橙）、埋める（青）</translation>
    </message>
    <message>
        <source>The notes before and after, as bars: from page %1.</source>
        <translation>前後の音を棒で示した図：%1 ページから。</translation>
    </message>
    <message>
        <source>what reaming moves</source>
        <translation>削りで動く音</translation>
    </message>
    <message>
        <source>Tolvane  %1  %2 sun (%3)  %4</source>
        <translation>Tolvane  %1  %2 寸（%3）  %4</translation>
    </message>
    <message>
        <source>%1.%2 shaku</source>
        <comment>a flute by its length</comment>
        <translation>%1尺%2寸管</translation>
    </message>
    <message>
        <source>%1 sun · %2 · %3</source>
        <comment>a length offered: sun, note, shaku</comment>
        <translation>%1 寸・%2・%3</translation>
    </message>
    <message>
        <source>Kept as they are, as the maker asked: hole %1.</source>
        <translation>作り手の指定でそのまま：指孔 %1。</translation>
    </message>
    <message>
        <source>Cents off the notes aimed at, as page 1 says; octave = kan − otsu. Bars beyond ±100 c end in an arrow.</source>
        <translation>ねらった音からのずれ（セント、1 ページのとおり）。オクターブ = 甲 − 乙。±100 c を超える棒は矢印で終わります。</translation>
    </message>
    <message numerus="yes">
        <source>calibrated from %n notes, rms %1 c, held out %2 c</source>
        <translation>
            <numerusform>%n 音で較正、rms %1 c、除いた音 %2 c</numerusform>
        </translation>
    </message>
    <message>
        <source>First the holes, on the bore as it is; ream only after they are drilled, from the notes the flute then plays.</source>
        <translation>先に指孔を、いまの内径のまま設計します。削るのは指孔をあけたあと、そのとき吹いた音から。</translation>
    </message>
    <message>
        <source>Ream after the holes are drilled, from the notes the flute then plays: a hole design on this bore corrects the same notes.</source>
        <translation>削るのは指孔をあけたあと、そのとき吹いた音から。この内径での指孔の設計も同じ音を直します。</translation>
    </message>
    <message>
        <source>◆ (on the scale): what the flute played, where it was played.</source>
        <translation>◆（目盛りの上）：吹いた音。吹いた運指にだけ。</translation>
    </message>
    <message>
        <source>%1, drilled at ⌀%2 mm</source>
        <translation>%1（ドリルは ⌀%2 mm）</translation>
    </message>
    <message>
        <source>▲ the flute as it is</source>
        <translation>▲ 今の笛の予測</translation>
    </message>
    <message>
        <source>the last %1 s, cents from the target</source>
        <translation>直前の %1 秒、目標からのセント</translation>
    </message>
    <message>
        <source>%1 c</source>
        <translation>%1 c</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>較正</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Filled: what the calibrated model misses each played note by (played − model). Open: what it misses it by when calibrated without it (played − predicted from the others), the error to expect of a note not played.</source>
        <translation>塗りつぶし：較正したモデルが、鳴らした各音からどれだけずれるか（鳴った音 − モデル）。白抜き：その音を除いて較正したときのずれ（鳴った音 − ほかの音からの予測）。まだ鳴らしていない音に見込める誤差です。</translation>
    </message>
    <message>
        <source>Dashed: ±%1 c; a note beyond it is more than the model&apos;s error: a leak, a wrong fingering or a half-covered hole?</source>
        <translation>破線：±%1 c。これを越える音はモデルの誤差より大きく、漏れ、運指の誤り、指孔の半開きかもしれません。</translation>
    </message>
    <message>
        <source>Whiskers: one standard uncertainty either way, from how far the notes scatter about the model and how much each note alone decides the calibration.</source>
        <translation>ひげ：前後に標準不確かさ一つ分。音がモデルのまわりにどれだけ散らばるかと、その音一つが較正をどれだけ左右するかから求めたものです。</translation>
    </message>
    <message>
        <source>Checked, not fitted:</source>
        <translation>確認のみ（較正に不使用）：</translation>
    </message>
    <message>
        <source>Hatched: notes played but not given to the calibration, played − calibrated model (rms %1 c): what to expect of what it predicts.</source>
        <translation>斜線：鳴らしたが較正には使わなかった音（鳴った音 − 較正したモデル、rms %1 c）。モデルの予測に見込める誤差です。</translation>
    </message>
</context>
</TS>
