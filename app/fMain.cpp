#include "app/fMain.h"

#include "app/ChartView.h"
#include "app/CoefficientSpinEdit.h"
#include "app/PushButton.h"
#include "app/SunRadioGroup.h"
#include "base/ProgramPath.h"
#include "chart/ChartFonts.h"
#include "chart/SunItems.h"
#include "curve/ChartChoices.h"
#include "curve/CurveGeometry.h"
#include "export/ChartExport.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileLocation.h"

#include <QFile>
#include <QRadioButton>

namespace tolvane {
namespace {

constexpr int kClientWidth = 1016;
constexpr int kClientHeight = 600;

} // namespace

TMain::TMain(const Options& options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , grpSun(new SunRadioGroup(QStringLiteral("寸"), SunItemTexts(), 9,
                               choices::kReferenceSun - choices::kMinSun, this))
    , spnRatKei(new CoefficientSpinEdit(choices::kMinCoefficient, choices::kMaxCoefficient,
                                        choices::kStartCoefficient, this))
    , btnSaveImg(new PushButton(QStringLiteral("画像保存"), this))
    , img(new ChartView(this))
    , ExeDir(FolderOf(options.programPath))
    , givenProfilePath_(options.profilePath)
    , errorBox_(options.errorBox)
    , title_(ApplicationTitle(QFile::decodeName(options.programPath.c_str()))) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral(" Tolvane Ver.3"));
    setFixedSize(kClientWidth, kClientHeight);
    QFont font = ProportionalJapaneseFont();
    font.setStyleStrategy(QFont::PreferDefault);
    setFont(font);
    grpSun->setFont(FixedPitchJapaneseFont());

    grpSun->setGeometry(102, 0, 903, 51);
    spnRatKei->setGeometry(4, 6, 89, 21);
    btnSaveImg->setGeometry(6, 29, 86, 21);
    img->move(2, 56);
    setTabOrder(grpSun, spnRatKei);
    setTabOrder(spnRatKei, btnSaveImg);
    btnSaveImg->setEnabled(false);

    // Wired only now, so that setting up the controls reports no events.
    connect(grpSun, &SunRadioGroup::Clicked, this, [this] { Handle(&TMain::grpSunClick); });
    connect(spnRatKei, &CoefficientSpinEdit::Changed, this,
            [this] { Handle(&TMain::spnRatKeiChange); });
    connect(btnSaveImg, &QPushButton::clicked, this, [this] { Handle(&TMain::btnSaveImgClick); });

    // Without the chart font every label would be an empty box: said once, then the window
    // starts as ever.
    RunHandler(errorBox_, title_, RequireChartFont);
    Handle(&TMain::FormCreate);
}

// The controls outlive this part of the window: while they are torn down, the coefficient box
// may still correct its text on losing the focus, and no handler may run then.
TMain::~TMain() {
    disconnect(grpSun, nullptr, this, nullptr);
    disconnect(spnRatKei, nullptr, this, nullptr);
    disconnect(btnSaveImg, nullptr, this, nullptr);
}

void TMain::Handle(void (TMain::*handler)()) {
    RunHandler(errorBox_, title_, [this, handler] { (this->*handler)(); });
}

int TMain::ChosenSun() const {
    return grpSun->ItemIndex() + choices::kMinSun;
}

int TMain::Sun() const {
    return img->chart().Sun();
}

double TMain::Ratio() const {
    return img->chart().Ratio();
}

bool TMain::Started() const {
    return img->chart().HasCurve();
}

Bore TMain::LoadBoreData() const {
    if (!givenProfilePath_.empty())
        return ReadProfile(givenProfilePath_);
    return ReadOrCreateProfile(ProfilePath(ExeDir, kProfileFileName));
}

void TMain::FormCreate() {
    const Bore bore = LoadBoreData();
    // 18 sun with the start ratio, set directly rather than read from the coefficient box.
    img->chart().Start(bore, choices::kReferenceSun, choices::kStartRatio);
    btnSaveImg->setEnabled(true);
}

void TMain::grpSunClick() {
    if (!Started())
        return;
    const int sun = ChosenSun();
    img->chart().Replace(sun, GetDiameterRatio(spnRatKei->Value(), sun));
}

void TMain::spnRatKeiChange() {
    if (!Started())
        return;
    img->chart().Replace(Sun(), GetDiameterRatio(spnRatKei->Value(), Sun()));
}

void TMain::btnSaveImgClick() {
    // A copy, so the saved file is the chart exactly as it stands now.
    const QImage chart = img->image().copy();
    // Named after the length the chart shows, which a failed change may leave behind the item
    // chosen.
    SaveChartImage(chart, QFile::encodeName(ChartFileName(Sun())).toStdString());
}

} // namespace tolvane
