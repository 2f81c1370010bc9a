/*
 * Fixed Spanish-language word lists for demo and test data: given names, surnames, streets, towns,
 * provinces, payees, titles and authors, with accented capitals, Ñ, apostrophes, hyphens and dots
 * among them. Each function splits one comma-separated literal into a function-local static on its
 * first call and returns a reference to that same list afterwards, so every caller shares one list
 * for the whole run. C++ makes the first initialisation of such a static thread-safe. No entry can
 * hold a comma, since the comma is the separator.
 */
#include "support/demo/demo_data.h"

namespace demo {

// Forty given names, several starting with an accented capital, so code that sorts or upper-cases
// by plain byte value meets them.
const QStringList& nombres()
{
    // split keeps empty parts by default, so each comma-separated name, and nothing else, becomes
    // one entry only while the literal has no doubled or trailing comma.
    static const QStringList l = QStringLiteral(
        "José,María,Ángel,Andrés,Lucía,Sofía,Martín,Begoña,Íñigo,Nuria,Joaquín,Inés,Ramón,Carmen,Raúl,Verónica,"
        "Tomás,Mónica,Jesús,Pilar,Germán,Ángela,Álvaro,Rocío,Víctor,Natalia,Sebastián,Julián,Belén,Adrián,"
        "Óscar,Elena,Agustín,Marisa,Rubén,Noemí,Hernán,Celia,Iván,Zoe").split(QLatin1Char(','));
    return l;
}

// Surnames include one with an apostrophe, ones that begin with Ñ or an accented capital, and some
// that are also street names in calles(), so a search by text can match more than one kind of
// field.
const QStringList& apellidos()
{
    static const QStringList l = QStringLiteral(
        "García,Fernández,González,Rodríguez,López,Martínez,Sánchez,Pérez,Gómez,Martín,Jiménez,Ruiz,Hernández,"
        "Díaz,Moreno,Muñoz,Álvarez,Romero,Alonso,Gutiérrez,Navarro,Torres,Domínguez,Vázquez,Ramos,Gil,Ramírez,"
        "Serrano,Blanco,Molina,Morales,Suárez,Ortega,Delgado,Castro,Ortiz,Rubio,Marín,Sanz,Núñez,Iglesias,"
        "Medina,Garrido,Cortés,Castillo,Santos,Lozano,Guerrero,Cano,Prieto,Méndez,Cruz,Calvo,Gallego,Vidal,"
        "León,Márquez,Herrera,Peña,Flores,Cabrera,Campos,Vega,Fuentes,Carrasco,Diez,Caballero,Reyes,Nieto,"
        "Aguilar,Pascual,Santana,Herrero,Lorenzo,Montero,Hidalgo,Giménez,Ibáñez,Ferrer,Durán,Santiago,Benítez,"
        "Mora,Vicente,Vargas,Arias,Carmona,Crespo,Román,Pastor,Soto,Sáez,Velasco,Moya,Soler,Parra,Esteban,"
        "Bravo,Gallardo,Rojas,Ñúñez,Ordóñez,Muñiz,Acuña,O'Brien,Zúñiga,Echeverría").split(QLatin1Char(','));
    return l;
}

// Street names, some with an "Av." prefix whose dot and space belong to the entry.
const QStringList& calles()
{
    static const QStringList l = QStringLiteral(
        "Av. Corrientes,San Martín,Belgrano,Rivadavia,Av. de Mayo,Sarmiento,Mitre,Güemes,Moreno,Alsina,"
        "Av. Córdoba,Tucumán,Lavalle,Perú,Bolívar,Maipú,Esmeralda,Suipacha,Av. Callao,Pueyrredón,"
        "Av. Santa Fe,Juncal,Arenales,Peña,Av. Las Heras,Güiraldes,Avellaneda,Ituzaingó,Castelli,Paraná")
                                     .split(QLatin1Char(','));
    return l;
}

// Town names in upper case with accented capitals and several words, as written on an address
// label.
const QStringList& localidades()
{
    static const QStringList l = QStringLiteral(
        "BUENOS AIRES,CÓRDOBA,ROSARIO,MENDOZA,LA PLATA,MAR DEL PLATA,SAN MIGUEL DE TUCUMÁN,SALTA,SANTA FE,"
        "NEUQUÉN,BAHÍA BLANCA,PARANÁ,POSADAS,RÍO CUARTO,SAN LUIS,USHUAIA,CAÑUELAS,TANDIL,LUJÁN,QUILMES")
                                     .split(QLatin1Char(','));
    return l;
}

// Provinces in mixed case; some differ from a town in localidades() only by case, such as "Santa
// Fe" against "SANTA FE".
const QStringList& provincias()
{
    static const QStringList l = QStringLiteral(
        "Buenos Aires,Córdoba,Santa Fe,Mendoza,Tucumán,Salta,Neuquén,Entre Ríos,Misiones,San Luis,"
        "Tierra del Fuego,Río Negro").split(QLatin1Char(','));
    return l;
}

// Payee names in upper case, some with dots and several words, for ledger-like demo records.
const QStringList& empresas()
{
    static const QStringList l = QStringLiteral(
        "EDENOR,METROGAS,AYSA,TELEFÓNICA,CLARO,PERSONAL,MOVISTAR,FIBERTEL,DIRECTV,OSDE,SWISS MEDICAL,"
        "LA SEGUNDA SEGUROS,BANCO NACIÓN,BANCO GALICIA,SANTANDER RÍO,MUNICIPALIDAD,ARBA,AFIP,EXPENSAS EDIFICIO,"
        "COLEGIO SAN JOSÉ,GIMNASIO OLÍMPICO,FARMACIA DEL ÁNGEL,PANADERÍA LA ESPAÑOLA,SUELDO,ALQUILER DEPTO,"
        "CAÑADA SERVICIOS,PEÑAFLOR S.A.,HONORARIOS,JUBILACIÓN,INTERESES PLAZO FIJO").split(QLatin1Char(','));
    return l;
}

// Titles of several words, some over thirty characters, useful for testing truncation and wrapping
// of long fields.
const QStringList& titulos()
{
    static const QStringList l = QStringLiteral(
        "Cien años de soledad,Rayuela,El Aleph,Ficciones,Don Quijote de la Mancha,La casa de los espíritus,"
        "El túnel,Sobre héroes y tumbas,Pedro Páramo,La ciudad y los perros,El amor en los tiempos del cólera,"
        "Crónica de una muerte anunciada,Martín Fierro,Facundo,Los siete locos,Bestiario,Niebla,"
        "La sombra del viento,Nueve reinas,El secreto de sus ojos,Relatos salvajes,El hijo de la novia,"
        "Mar adentro,Todo sobre mi madre,Volver,El laberinto del fauno,Historias mínimas,Esperando la carroza,"
        "La historia oficial,Camila,Ñandú y otros cuentos,El niño con el pijama de rayas,Años luz,Canción de cuna")
                                     .split(QLatin1Char(','));
    return l;
}

// Author names in upper case, one with a hyphen and several with spaces.
const QStringList& autores()
{
    static const QStringList l = QStringLiteral(
        "GARCÍA MÁRQUEZ,CORTÁZAR,BORGES,CERVANTES,ALLENDE,SÁBATO,RULFO,VARGAS LLOSA,HERNÁNDEZ,SARMIENTO,"
        "ARLT,UNAMUNO,RUIZ ZAFÓN,BIELINSKY,CAMPANELLA,SZIFRON,BURMAN,AMENÁBAR,ALMODÓVAR,DEL TORO,SORÍN,"
        "DOÑA ÑUSTA,PUENZO,BEMBERG,PÉREZ-REVERTE,MUÑOZ MOLINA").split(QLatin1Char(','));
    return l;
}

} // namespace demo
