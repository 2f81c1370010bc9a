#pragma once
// Where the contacts form's regions sit, in twips, for the smallest form
// (11700 x 7395 twips with its frame). Everything else follows from these
// when the form grows: see TamañoForm.
namespace medidas {

// The client area of the smallest form.
inline constexpr int kAncho = 11580;
inline constexpr int kAlto = 6945;

inline constexpr int kTituloAlto = 360;
inline constexpr int kBandaAlto = 390;
inline constexpr int kArriba = kTituloAlto + kBandaAlto; // top of the middle
inline constexpr int kEstadoAlto = 300;

// The card and the edit frames share one column at the right.
inline constexpr int kFichaAncho = 5640;
inline constexpr int kFichaIzq = kAncho - kFichaAncho - 30;
inline constexpr int kFichaAlto = kAlto - kEstadoAlto - kArriba - 15;

// Left of the card: the module column and the grid over the side panel, the
// day panel and the navigation band.
inline constexpr int kIzqAncho = kFichaIzq - 45;
inline constexpr int kBaseAlto = 780;
inline constexpr int kBaseArriba = kAlto - kEstadoAlto - kBaseAlto;
inline constexpr int kAuxAlto = 2430;
inline constexpr int kAuxAncho = 5610;
inline constexpr int kAuxArriba = kBaseArriba - kAuxAlto - 30;
inline constexpr int kModulosAncho = 1950;

// The identification frame, the tab strip and the edit frames under it.
inline constexpr int kIdentAlto = 1560;
inline constexpr int kTabArriba = kArriba + kIdentAlto + 30;
inline constexpr int kTabAlto = 345;
inline constexpr int kDatosArriba = kTabArriba + kTabAlto - 15;
inline constexpr int kDatosAlto = kArriba + kFichaAlto - kDatosArriba;

// The day panel sits right of the side panel and takes the form's growth
// in width: it shows once that leaves room for its switch beside a list
// whose hour column shows whole (the rest of the list scrolls sideways).
inline constexpr int kDiaAnchoMinimo = 1800;

} // namespace medidas
