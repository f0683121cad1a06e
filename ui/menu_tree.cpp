#include "ui/menu_tree.h"

namespace zp {
namespace {

using Kind = MenuKind;
using Key = MenuShortcut;

constexpr MenuLine kTree[] = {
    {"mDatei", Kind::kMenu, "&Datei"},
    {"mNeueDatei", Kind::kItem, "&Neue Datei..."},
    {"mDateiOeffnen", Kind::kItem, "Datei ö&ffnen..."},
    {"mDateiTrenner9", Kind::kSeparator, "-"},
    {"mDateiSpeichern", Kind::kItem, "Datei &speichern"},
    {"mDateiSpeichernUnter", Kind::kItem, "Datei speichern &unter..."},
    {"mDateiTrenner1", Kind::kSeparator, "-"},
    {"mDateiAuswerten", Kind::kItem, "Datei &auswerten..."},
    {"mDateiLoeschen", Kind::kItem, "Datei &löschen..."},
    {"mDateiDrucken", Kind::kItem, "Datei d&rucken..."},
    {"mDateiTrenner2", Kind::kSeparator, "-"},
    {"mKombimeister", Kind::kItem, "&KOMBIMEISTER starten..."},
    {"mDateiTrenner3", Kind::kSeparator, "-"},
    {"mBeenden", Kind::kItem, "ZAHLENPILOT &beenden..."},

    {"mBearbeiten", Kind::kMenu, "&Bearbeiten"},
    {"mReihenAnzeigen", Kind::kItem, "Ziehungen &anzeigen"},
    {"mReiheEditieren", Kind::kItem, "Ziehung &editieren..."},
    {"mReiheHinzufuegen", Kind::kItem, "Ziehung &hinzufügen...", Key::kCtrlH},
    {"mBearbeitenTrenner0", Kind::kSeparator, "-"},
    {"mMerkerBearbeiten", Kind::kItem, "&Zwischenspeicher bearbeiten",
     Key::kCtrlZ},

    {"mZeigen", Kind::kMenu, "&Zeigen"},
    {"mTreffer(0)", Kind::kCheck, " &Null Treffer"},
    {"mTreffer(1)", Kind::kCheck, " &Ein Treffer"},
    {"mTreffer(2)", Kind::kCheck, " &Zwei Treffer"},
    {"mTreffer(3)", Kind::kSeparator, "-"},
    {"mTreffer(4)", Kind::kCheck, " &Drei Treffer"},
    {"mTreffer(5)", Kind::kCheck, " &3+ Zusatzzahl"},
    {"mTreffer(6)", Kind::kCheck, " &Vier Treffer"},
    {"mTreffer(7)", Kind::kCheck, " &Fünf Treffer"},
    {"mTreffer(8)", Kind::kCheck, " &5+ Zusatzzahl"},
    {"mTreffer(9)", Kind::kCheck, " &Sechs Treffer"},
    {"mTreffer(10)", Kind::kSeparator, "-"},
    {"mTreffer(11)", Kind::kCheck, " &Alle Treffer", Key::kCtrlA},

    {"mStatistik", Kind::kMenu, "&Statistiken"},
    {"mWieOft", Kind::kItem, "Wie &oft gezogen..."},
    {"mWannZuletzt", Kind::kItem, "&Wann zuletzt gezogen..."},
    {"mWieOftWannZuletzt", Kind::kItem, "W&ie oft * Wann zuletzt..."},
    {"mWannWieder", Kind::kItem, "W&ann wieder gezogen..."},
    {"mWieOftDanach", Kind::kItem, "Wi&e oft danach gezogen..."},
    {"mStatistikTrenner1", Kind::kSeparator, "-"},
    {"mWochenverteilung", Kind::kItem, "Woc&henverteilung..."},
    {"mJahresverteilung", Kind::kItem, "&Jahresverteilung..."},
    {"mGruppenverteilung", Kind::kItem, "G&ruppenverteilung..."},
    {"mStatistikTrenner2", Kind::kSeparator, "-"},
    {"mZweierkombination", Kind::kItem, "&Zweierkombination..."},
    {"mDreierkombination", Kind::kItem, "&Dreierkombination..."},
    {"mStatistikTrenner3", Kind::kSeparator, "-"},
    {"mZahlengruppen", Kind::kItem, "Zahlen&gruppen..."},
    {"mWieOftAnPosition", Kind::kItem, "Wie oft an &Position..."},

    {"mErmittlungen", Kind::kMenu, "&Ermittlungen"},
    {"mPechzahlen", Kind::kItem, "&Pechzahlen..."},
    {"mGlueckszahlen", Kind::kItem, "&Glückszahlen..."},
    {"mErmittlungenTrenner0", Kind::kSeparator, "-"},
    {"mGewinnzahlen", Kind::kItem, "Gew&innzahlen..."},
    {"mZufallszahlen", Kind::kItem, "&Zufallszahlen..."},
    {"mKombinationszahlen", Kind::kItem, "&Kombinationszahlen..."},
    {"mSummenzahlen", Kind::kItem, "S&ummenzahlen..."},
    {"mErmittlungenTrenner1", Kind::kSeparator, "-"},
    {"mPrognosen", Kind::kItem, "P&rognosen..."},
    {"mErmittlungenTrenner2", Kind::kSeparator, "-"},
    {"mViererkombination", Kind::kItem, "&Viererwiederholungen..."},
    {"mFuenferkombination", Kind::kItem, "&Fünferwiederholungen..."},
    {"mErmittlungenTrenner4", Kind::kSeparator, "-"},
    {"mZiehungsabstand", Kind::kItem, "Ziehungs&abstand..."},
    {"mZerlegungspruefung", Kind::kItem, "Z&erlegungsprüfung..."},
    {"mErmittlungenTrenner3", Kind::kSeparator, "-"},
    {"mHoroskop", Kind::kItem, "&Horoskop..."},

    {"mOptionen", Kind::kMenu, "S&onstiges"},
    {"mAutoAuswerten", Kind::kCheck, "&Automatisch auswerten"},
    {"mAuswerten", Kind::kItem, "&Markierte Zahlen auswerten", Key::kF9},
    {"mOptionTrenner0", Kind::kSeparator, "-"},
    {"mAuswertungDrucken", Kind::kItem, "Auswertung &drucken", Key::kF2},
    {"mAuswertungMerken", Kind::kItem, "Auswertung z&wischenspeichern",
     Key::kF4},
    {"mOptionenTrenner2", Kind::kSeparator, "-"},
    {"mAuswertebereich", Kind::kItem, "Auswerte&bereich...", Key::kCtrlB},
    {"mOptionenTrenner3", Kind::kSeparator, "-"},
    {"mFarben", Kind::kItem, "&Farben..."},

    {"mHilfe", Kind::kMenu, "&Hilfe"},
    {"mHilfeIndex", Kind::kItem, "Hilfe Inde&x"},
    {"mHilfeInhalt", Kind::kItem, "Hilfe &Inhalt", Key::kF1},
    {"HilfeTrenner2", Kind::kSeparator, "-"},
    {"mInfo", Kind::kItem, "In&fo"},
};

}  // namespace

std::span<const MenuLine> MainMenuTree() {
  return kTree;
}

}  // namespace zp
