/*
 * Two bulk shutdowns, one per database. Each releases a fixed list of global recordsets, closes
 * its database, then resets the global handle.
 */
#include "frame/ModCerrar.h"

#include "shared/ModOpen.h"
#include "shared/globales.h"

void CerrarBaseCategoria()
{
    LiberarConsulta(GL_RsDContactos);
    LiberarConsulta(GL_RsTInmediato);
    LiberarConsulta(GL_RsTFavoritos);
    LiberarConsulta(GL_RsTLLamados);
    LiberarConsulta(GL_RsTLocalidades);
    LiberarConsulta(GL_RsTPaises);
    CerrarBase(GL_DBCategoria);
    // After closing, the handle becomes a default-constructed one, so later readers of
    // GL_DBCategoria find it unset rather than holding a closed handle.
    GL_DBCategoria = db::Database();
}

void CerrarBasePrincipal()
{
    LiberarConsulta(GL_RsDActividad);
    LiberarConsulta(GL_RsDAniversario);
    LiberarConsulta(GL_RsDAdmin);
    LiberarConsulta(GL_RsDMaterial);
    LiberarConsulta(GL_RsTEmpresas);
    LiberarConsulta(GL_RsTFOPA);
    LiberarConsulta(GL_RsTBancos);
    LiberarConsulta(GL_RsTAutores);
    LiberarConsulta(GL_RsTEditores);
    LiberarConsulta(GL_RsTGenero);
    LiberarConsulta(GL_RsTTipoMat);
    LiberarConsulta(GL_RsTLLamados);
    LiberarConsulta(GL_RsTTipoAct);
    LiberarConsulta(GL_RsTTipoDoc);
    LiberarConsulta(GL_RsTCanales);
    LiberarConsulta(GL_RsTEventos);
    LiberarConsulta(GL_RsTProyectos);
    LiberarConsulta(GL_RsTEntrevistas);
    LiberarConsulta(GL_RsTCursos);
    LiberarConsulta(GL_RsTDocentes);
    LiberarConsulta(GL_RsTHMundo);
    CerrarBase(GL_DBPrincipal);
    // After this reset, the Planificador and Aniversarios requests built by SolicitudPorDefecto
    // carry the unset handle, and those modules open their own database by name.
    GL_DBPrincipal = db::Database();
}
