/*
 * Checks the program-wide globals. The program-folder setter always stores a trailing separator.
 * resetGlobals returns strings, numbers, enums, flags, dates, colours and times to their starting
 * values. ColorDe keeps colour components above 255 in storage and clamps them only when it builds
 * a QColor.
 */
#include "shared/globales.h"

#include <gtest/gtest.h>

namespace {

TEST(Globales, ProgramFolderAlwaysEndsInASeparator)
{
    // The previous folder is saved and restored at the end, so later tests see it unchanged.
    const QString saved = CarpetaPrograma();
    FijarCarpetaPrograma("/tmp/talven");
    EXPECT_EQ(CarpetaPrograma(), "/tmp/talven/");
    FijarCarpetaPrograma("/tmp/talven/");
    EXPECT_EQ(CarpetaPrograma(), "/tmp/talven/");
    // The root "/" already ends in a separator and gets no second one.
    FijarCarpetaPrograma("/");
    EXPECT_EQ(CarpetaPrograma(), "/");
    FijarCarpetaPrograma(saved);
}

TEST(Globales, ResetReturnsEveryKindOfVariableToItsStart)
{
    GL_Usuario = "x";
    GL_Velocidad = 115200;
    GL_ModoEdicion = ModoInactivo;
    GL_MostrarAvisosHoy = true;
    GL_Fecha = QDate(2024, 5, 1);
    GL_ColorFila = {250, 265, 260};
    GL_AnticipoAviso1 = QTime(10, 0);
    resetGlobals();
    EXPECT_TRUE(GL_Usuario.isEmpty());
    EXPECT_EQ(GL_Velocidad, 0);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_FALSE(GL_MostrarAvisosHoy);
    // A date global resets to 30 December 1899, not to a null QDate.
    EXPECT_EQ(GL_Fecha, QDate(1899, 12, 30));
    EXPECT_EQ(GL_ColorFila.Verde, 0);
    EXPECT_EQ(GL_AnticipoAviso1, QTime(0, 0));
}

TEST(Globales, BandColourKeepsComponentsAbove255ButPaintsClamped)
{
    const ColorRGB band{250, 265, 260};
    EXPECT_EQ(band.Verde, 265);
    EXPECT_EQ(ColorDe(band), QColor(250, 255, 255));
    // Negative components clamp to 0.
    EXPECT_EQ(ColorDe({-5, 0, 10}), QColor(0, 0, 10));
}

} // namespace
