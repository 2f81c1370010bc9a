#include "shared/ModConfig.h"

#include "platform/services/common_dialog.h"
#include "platform/services/messagebox.h"
#include "shared/globales.h"
#include "shared/number_text.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>
#include <limits>
#include <optional>

namespace {

enum class Kind {
    Text,          // the value as it stands
    LeadingNumber, // the number the value begins with; 0 when none
    Number,        // the whole value must be a number
};

struct Setting {
    const char* key;
    Kind kind;
    QString* text = nullptr;
    qint16* number16 = nullptr;
    qint32* number32 = nullptr;
};

// The settings in the order they are written.
const QList<Setting>& settings()
{
    static const QList<Setting> table = {
        {"Usuario=", Kind::Text, &GL_Usuario},
        {"Id.Inicio=", Kind::Text, &GL_IdInicio},
        {"PortModem=", Kind::LeadingNumber, nullptr, &GL_PortModem},
        {"Velocidad=", Kind::LeadingNumber, nullptr, nullptr, &GL_Velocidad},
        {"Prefijo=", Kind::Text, &GL_Prefijo},
        {"Modo=", Kind::Text, &GL_Modo},
        {"Id.Usuario=", Kind::Text, &GL_IdUsuario},
        {"Aviso1=", Kind::Text, &GL_Aviso1},
        {"Aviso2=", Kind::Text, &GL_Aviso2},
        {"Ds.Actv.=", Kind::Number, nullptr, &GL_DsActv},
        {"Ds.Aniv.=", Kind::Number, nullptr, &GL_DsAniv},
        {"Ds.Vto.A=", Kind::Number, nullptr, &GL_DsVtoA},
        {"Ds.Vto.S=", Kind::Number, nullptr, &GL_DsVtoS},
        {"Inicio=", Kind::Number, nullptr, &GL_Inicio},
        {"PgmMail=", Kind::Text, &GL_PgmMail},
        {"PgmINet=", Kind::Text, &GL_PgmINet},
        {"M.Graf=", Kind::Number, nullptr, &GL_MGraf},
    };
    return table;
}

// Stores one value; a numeric value that cannot be read, or that does not
// fit its variable, leaves the variable as it was.
void store(const Setting& setting, const QString& value)
{
    if (setting.kind == Kind::Text) {
        *setting.text = value;
        return;
    }
    std::optional<double> number;
    if (setting.kind == Kind::LeadingNumber)
        number = number_text::leadingNumber(value);
    else
        number = number_text::wholeNumber(value);
    if (!number)
        return;
    if (setting.number32) {
        if (auto n = number_text::roundHalfEven(*number, std::numeric_limits<qint32>::min(),
                                                std::numeric_limits<qint32>::max()))
            *setting.number32 = static_cast<qint32>(*n);
    } else if (auto n = number_text::roundHalfEven(*number, std::numeric_limits<qint16>::min(),
                                                   std::numeric_limits<qint16>::max())) {
        *setting.number16 = static_cast<qint16>(*n);
    }
}

QString currentValue(const Setting& setting)
{
    if (setting.text)
        return *setting.text;
    if (setting.number32)
        return QString::number(*setting.number32);
    return QString::number(*setting.number16);
}

// The file is written as UTF-8. One carried over from an older installation,
// or edited by hand with another program, may hold lines in the Windows code
// page: each line is read as UTF-8 when it is valid UTF-8, and only a line
// that is not is read in the old code page, so one stray byte cannot garble
// the accents of every other line.
QString decodeLine(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid())
        return ansi.decode(bytes);
    return QString::fromLatin1(bytes);
}

// No setting is anywhere near this long: a longer line (a binary file put
// there by mistake, say) is skipped like any line without a key, without
// holding it all in memory.
constexpr qint64 kLongestLine = 4096;

void showWriteError(const QString& path)
{
    platform::MsgBox(QStringLiteral("ERROR: No se pudo Grabar el Archivo de Configuracion ") + path + QStringLiteral(".")
                         + QStringLiteral("\r\n")
                         + QStringLiteral("Los datos ingresados siguen vigentes, pero el archivo no fue modificado."),
                     16, QStringLiteral("Error al Grabar la Configuracion...."));
}

} // namespace

QString RutaConfig() { return CarpetaPrograma() + QStringLiteral("Config"); }

bool configValueFits(const QString& key, const QString& value)
{
    return (key + value).toUtf8().size() <= kLongestLine;
}

namespace {

void readLine(const QString& line)
{
    for (const Setting& setting : settings()) {
        const QLatin1String key(setting.key);
        if (line.startsWith(key, Qt::CaseSensitive)) {
            store(setting, line.mid(key.size()));
            return;
        }
    }
}

void readFrom(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        QByteArray line = file.readLine(kLongestLine + 3);
        if (!line.endsWith('\n') && !file.atEnd()) {
            // Too long: pass over the rest of it.
            while (!file.atEnd() && !file.readLine(kLongestLine + 3).endsWith('\n')) {
            }
            continue;
        }
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() <= kLongestLine)
            readLine(decodeLine(line));
    }
}

} // namespace

void LeerConfig() { readFrom(RutaConfig()); }

void LeerConfig(platform::CommonDialog& dialogo)
{
    // The shared dialog keeps these settings for its next user.
    dialogo.Filter = QStringLiteral("Archivos de Texto (*.*)|*.*|");
    dialogo.FilterIndex = 1;
    dialogo.InitDir = CarpetaPrograma();
    dialogo.FileName = RutaConfig();
    readFrom(dialogo.FileName);
}

bool GrabarConfig(bool preguntar) { return GrabarConfig(nullptr, preguntar); }

bool GrabarConfig(platform::CommonDialog& dialogo, bool preguntar) { return GrabarConfig(&dialogo, preguntar); }

bool GrabarConfig(platform::CommonDialog* dialogo, bool preguntar)
{
    GL_Respuesta = platform::vbOK;
    if (preguntar)
        GL_Respuesta = static_cast<qint16>(platform::MsgBox(
            QStringLiteral("¿Confirma la Grabacion del Archivo de Configuracion?"), 1 + 32,
            QStringLiteral("Confirma Grabacion")));
    if (GL_Respuesta != platform::vbOK)
        return false;

    QString path = RutaConfig();
    if (dialogo) {
        dialogo->Filter = QStringLiteral("Archivos de Configuracion (*.*)|*.*|");
        dialogo->FileName = path;
    }

    QString content;
    for (const Setting& setting : settings()) {
        // What the next start could not read back is not written: the file
        // keeps what it held.
        if (!configValueFits(QLatin1String(setting.key), currentValue(setting))) {
            showWriteError(path);
            return false;
        }
        content += QLatin1String(setting.key) + currentValue(setting) + QStringLiteral("\r\n");
    }

    QSaveFile file(path);
    bool written = false;
    // Unbuffered, so a short write (a full disk, a size limit) is seen here:
    // a buffered flush may report success for a file it only half wrote,
    // and committing that would replace a good file with a truncated one.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QByteArray bytes = content.toUtf8();
        qint64 done = 0;
        while (done < bytes.size()) {
            const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
            if (n <= 0)
                break;
            done += n;
        }
        if (done == bytes.size())
            written = file.commit();
        else
            file.cancelWriting();
    }
    if (!written)
        showWriteError(path);
    return written;
}
