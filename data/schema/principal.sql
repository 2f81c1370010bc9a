-- Main database (Dbase/DBTalven15.mdb): planner, anniversaries, household
-- administration, catalogue of materials and the world clock.
--
-- Declared types are read back by the engine to know each field's kind and
-- size, so only the engine's spellings appear here (TEXT(n), MEMO TEXT,
-- DATETIME TEXT, YESNO INTEGER, SHORT INTEGER, LONG INTEGER, CURRENCY INTEGER).
-- Every text column compares with NOCASE_ES, so equality, ORDER BY and the
-- unique indexes all ignore case and sort ñ after n.

-- ---------------------------------------------------------------- planner

-- One row per activity and day: a range of days is stored as one row per day.
CREATE TABLE DActividad (
  ACT_FECHA      DATETIME TEXT,
  ACT_HORAD      DATETIME TEXT,
  ACT_HORAH      DATETIME TEXT,
  ACT_TIPOACT    TEXT(20) COLLATE NOCASE_ES,
  ACT_ACTIVIDAD  MEMO TEXT COLLATE NOCASE_ES,
  ACT_PRIOR      TEXT(8) COLLATE NOCASE_ES,
  ACT_NOAVISAR   YESNO INTEGER NOT NULL DEFAULT 0,
  ACT_TELEFONO   TEXT(20) COLLATE NOCASE_ES,
  ACT_CELULAR    TEXT(20) COLLATE NOCASE_ES,
  ACT_EMAIL      TEXT(60) COLLATE NOCASE_ES,
  ACT_VINCULO    TEXT(7) COLLATE NOCASE_ES,
  ACT_APELLI     TEXT(50) COLLATE NOCASE_ES,
  ACT_IDAPLICA   TEXT(25) COLLATE NOCASE_ES,
  ACT_DIA        SHORT INTEGER,
  ACT_MES        SHORT INTEGER,
  ACT_AÑO        SHORT INTEGER,
  ACT_SEM        SHORT INTEGER,
  ACT_FECDES     DATETIME TEXT,
  ACT_FECHAS     DATETIME TEXT,
  ACT_FECALT     DATETIME TEXT,
  ACT_FECMOD     DATETIME TEXT
);
-- Two activities may not start at the same second of the same day. The saves
-- rely on the duplicate-key refusal to pick another second. The same index
-- serves the alarm's once-a-second lookup by day and start time.
CREATE UNIQUE INDEX IX_DActividad_FechaHora ON DActividad (ACT_FECHA, ACT_HORAD);
-- The contacts form counts each contact's linked rows on every record move.
CREATE INDEX IX_DActividad_Vinculo ON DActividad (ACT_VINCULO, ACT_IDAPLICA);
-- The agenda grid asks for a month or a week of a year.
CREATE INDEX IX_DActividad_AnioMes ON DActividad ([ACT_AÑO], ACT_MES, ACT_DIA);
CREATE INDEX IX_DActividad_AnioSem ON DActividad ([ACT_AÑO], ACT_SEM);

-- Activity types. Rows with TTACT_CAMBIAR false are built in: the type
-- editor neither renames nor deletes them.
CREATE TABLE TTipoAct (
  TTACT_NOMBRE   TEXT(20) COLLATE NOCASE_ES,
  TTACT_CAMBIAR  YESNO INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IX_TTipoAct_Nombre ON TTipoAct (TTACT_NOMBRE);

-- The lookup lists learn every name typed into the planner's combos and rely
-- on the unique index to refuse a name they already hold.
CREATE TABLE TEntrevistas (
  TENT_ENTREV    TEXT(50) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TEntrevistas_Entrev ON TEntrevistas (TENT_ENTREV);

CREATE TABLE TEventos (
  TEVE_EVENTO    TEXT(50) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TEventos_Evento ON TEventos (TEVE_EVENTO);

CREATE TABLE TProyectos (
  TPRY_PROYECTO  TEXT(50) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TProyectos_Proyecto ON TProyectos (TPRY_PROYECTO);

-- The planner looks a channel's name up by its number, so a number names
-- one channel only.
CREATE TABLE TCanales (
  TCAN_NUMCAN    SHORT INTEGER,
  TCAN_NOMCAN    TEXT(50) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TCanales_NumCan ON TCanales (TCAN_NUMCAN);

-- Shared by the planner's TV programmes and the catalogue's materials.
CREATE TABLE TGenero (
  TGEN_GENERO    TEXT(30) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TGenero_Genero ON TGenero (TGEN_GENERO);

CREATE TABLE TCursos (
  TCUR_CURSO     TEXT(50) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TCursos_Curso ON TCursos (TCUR_CURSO);

CREATE TABLE TDocentes (
  TDOC_DOCENTE   TEXT(50) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TDocentes_Docente ON TDocentes (TDOC_DOCENTE);

-- ----------------------------------------------------------- anniversaries

-- One row per anniversary or birthday, recurring every year on its month
-- and day. Birthday rows are found by their reason text, which can run to
-- several lines, hence a memo.
CREATE TABLE DAniversario (
  ANI_MES        SHORT INTEGER,
  ANI_DIA        SHORT INTEGER,
  ANI_AÑO        SHORT INTEGER,
  ANI_NOMMES     TEXT(10) COLLATE NOCASE_ES,
  ANI_MOTIVO     MEMO TEXT COLLATE NOCASE_ES,
  ANI_NOAVISAR   YESNO INTEGER NOT NULL DEFAULT 0,
  ANI_IDAPLICA   TEXT(25) COLLATE NOCASE_ES,
  ANI_VINCULO    TEXT(7) COLLATE NOCASE_ES,
  ANI_APELLI     TEXT(50) COLLATE NOCASE_ES,
  ANI_TELEFONO   TEXT(20) COLLATE NOCASE_ES,
  ANI_CELULAR    TEXT(20) COLLATE NOCASE_ES,
  ANI_EMAIL      TEXT(60) COLLATE NOCASE_ES,
  ANI_FECALT     DATETIME TEXT,
  ANI_FECMOD     DATETIME TEXT,
  ANI_PRIOR      TEXT(8) COLLATE NOCASE_ES,
  ANI_SEMANA     SHORT INTEGER
);
CREATE INDEX IX_DAniversario_Vinculo ON DAniversario (ANI_VINCULO, ANI_IDAPLICA);
-- Every view of this module (and today's start-up window) selects by month
-- and day.
CREATE INDEX IX_DAniversario_MesDia ON DAniversario (ANI_MES, ANI_DIA);

-- -------------------------------------------------- household administration

-- One row per income or expense movement. Amounts are money, stored exactly.
CREATE TABLE DAdmin (
  DADM_FECVTO    DATETIME TEXT,
  DADM_FECDOC    DATETIME TEXT,
  DADM_FECPAG    DATETIME TEXT,
  DADM_EMPRESA   TEXT(50) COLLATE NOCASE_ES,
  DADM_TIPOMOV   TEXT(1) COLLATE NOCASE_ES,
  DADM_TIPO      TEXT(1) COLLATE NOCASE_ES,
  DADM_TIPDOC    TEXT(3) COLLATE NOCASE_ES,
  DADM_DOCUM     TEXT(25) COLLATE NOCASE_ES,
  DADM_IMPAPAG   CURRENCY INTEGER,
  DADM_IMPPAGADO CURRENCY INTEGER,
  DADM_FOPA      TEXT(50) COLLATE NOCASE_ES,
  DADM_CHEQUE    TEXT(15) COLLATE NOCASE_ES,
  DADM_BANCO     TEXT(20) COLLATE NOCASE_ES,
  DADM_MARCA     TEXT(2) COLLATE NOCASE_ES,
  DADM_NOAVISAR  YESNO INTEGER NOT NULL DEFAULT 0,
  DADM_NOTAS     MEMO TEXT COLLATE NOCASE_ES,
  DADM_FECALT    DATETIME TEXT,
  DADM_HORALT    DATETIME TEXT,
  DADM_FECMOD    DATETIME TEXT,
  DADM_HORMOD    DATETIME TEXT,
  DADM_IDAPLICA  TEXT(25) COLLATE NOCASE_ES,
  DADM_VINCULO   TEXT(7) COLLATE NOCASE_ES,
  DADM_CUOTAS    SHORT INTEGER,
  DADM_CUOPAG    SHORT INTEGER,
  DADM_IMPCUOTA  CURRENCY INTEGER
);
CREATE INDEX IX_DAdmin_Vinculo ON DAdmin (DADM_VINCULO, DADM_IDAPLICA);
-- The due-date views, today's window and the form's start position all go by
-- the due date.
CREATE INDEX IX_DAdmin_FecVto ON DAdmin (DADM_FECVTO);
-- The administration form lists the movements by due date and company: the
-- list's keys are read from this index alone.
CREATE INDEX IX_DAdmin_FecVtoEmpresa ON DAdmin (DADM_FECVTO, DADM_EMPRESA);
-- The summaries can place the movements by their document date.
CREATE INDEX IX_DAdmin_FecDoc ON DAdmin (DADM_FECDOC);

-- The administration form fills its combos from the first column of
-- TEmpresas, TFOPA and TTipoDoc and the third of TBancos: the column order
-- matters. The learned name columns are unique so a name is stored once.
CREATE TABLE TEmpresas (
  TEMP_EMPRESA   TEXT(50) COLLATE NOCASE_ES,
  TEMP_RUBRO     TEXT(50) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TEmpresas_Empresa ON TEmpresas (TEMP_EMPRESA);

CREATE TABLE TFOPA (
  TFOP_FOPA      TEXT(50) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TFOPA_Fopa ON TFOPA (TFOP_FOPA);

CREATE TABLE TTipoDoc (
  TTIPD_TIPDOC   TEXT(3) COLLATE NOCASE_ES,
  TTIPD_NOMDOC   TEXT(30) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TTipoDoc_TipDoc ON TTipoDoc (TTIPD_TIPDOC);

CREATE TABLE TBancos (
  TBCO_CODBCO    TEXT(8) COLLATE NOCASE_ES,
  TBCO_SUCURSAL  TEXT(5) COLLATE NOCASE_ES,
  TBCO_NOMBCO    TEXT(20) COLLATE NOCASE_ES,
  TBCO_NOMSUC    TEXT(30) COLLATE NOCASE_ES,
  TBCO_TCUENTA   TEXT(10) COLLATE NOCASE_ES,
  TBCO_CUENTA    TEXT(20) COLLATE NOCASE_ES,
  TBCO_CBU       TEXT(25) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TBancos_NomBco ON TBancos (TBCO_NOMBCO);

-- --------------------------------------------------- catalogue of materials

-- The catalogue summary reads the title as column 1 and the author as
-- column 7. Every other reader goes by name.
CREATE TABLE DMaterial (
  DMAT_CODMAT    TEXT(8) COLLATE NOCASE_ES,
  DMAT_TITULO    TEXT(50) COLLATE NOCASE_ES,
  DMAT_TIPMAT    TEXT(15) COLLATE NOCASE_ES,
  DMAT_ISBN      TEXT(15) COLLATE NOCASE_ES,
  DMAT_EDITOR    TEXT(30) COLLATE NOCASE_ES,
  DMAT_GENERO    TEXT(30) COLLATE NOCASE_ES,
  DMAT_FECEDI    DATETIME TEXT,
  DMAT_AUTOR     TEXT(50) COLLATE NOCASE_ES,
  DMAT_DURACION  TEXT(15) COLLATE NOCASE_ES,
  DMAT_CANTIDAD  LONG INTEGER,
  DMAT_INTRO     MEMO TEXT COLLATE NOCASE_ES,
  DMAT_NOTAS     MEMO TEXT COLLATE NOCASE_ES,
  DMAT_IMGPATH   TEXT(255) COLLATE NOCASE_ES,
  DMAT_SELIMP    YESNO INTEGER NOT NULL DEFAULT 0,
  DMAT_PRESTADO  YESNO INTEGER NOT NULL DEFAULT 0,
  DMAT_NPRESTA   TEXT(50) COLLATE NOCASE_ES,
  DMAT_FPRESTA   DATETIME TEXT,
  DMAT_FDEVOL    DATETIME TEXT,
  DMAT_VINCULO   TEXT(7) COLLATE NOCASE_ES,
  DMAT_IDAPLICA  TEXT(25) COLLATE NOCASE_ES,
  DMAT_FECALT    DATETIME TEXT,
  DMAT_FECMOD    DATETIME TEXT
);
CREATE INDEX IX_DMaterial_Vinculo ON DMaterial (DMAT_VINCULO, DMAT_IDAPLICA);

CREATE TABLE TTipoMat (
  TTIPM_TIPMAT   TEXT(15) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TTipoMat_TipMat ON TTipoMat (TTIPM_TIPMAT);

CREATE TABLE TAutores (
  TAUT_AUTOR     TEXT(50) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TAutores_Autor ON TAutores (TAUT_AUTOR);

CREATE TABLE TEditores (
  TEDI_EDITOR    TEXT(30) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TEditores_Editor ON TEditores (TEDI_EDITOR);

-- -------------------------------------------------------------- world clock

-- A single row, read by position: place i (1 to 13) in columns 3(i-1) to
-- 3(i-1)+2 as name, sign and offset, and the home place's name in column 39.
CREATE TABLE THMundo (
  THM_PAIS1   TEXT(30) COLLATE NOCASE_ES,
  THM_OPE1    TEXT(1) COLLATE NOCASE_ES,
  THM_HDIF1   TEXT(5) COLLATE NOCASE_ES,
  THM_PAIS2   TEXT(30) COLLATE NOCASE_ES,
  THM_OPE2    TEXT(1) COLLATE NOCASE_ES,
  THM_HDIF2   TEXT(5) COLLATE NOCASE_ES,
  THM_PAIS3   TEXT(30) COLLATE NOCASE_ES,
  THM_OPE3    TEXT(1) COLLATE NOCASE_ES,
  THM_HDIF3   TEXT(5) COLLATE NOCASE_ES,
  THM_PAIS4   TEXT(30) COLLATE NOCASE_ES,
  THM_OPE4    TEXT(1) COLLATE NOCASE_ES,
  THM_HDIF4   TEXT(5) COLLATE NOCASE_ES,
  THM_PAIS5   TEXT(30) COLLATE NOCASE_ES,
  THM_OPE5    TEXT(1) COLLATE NOCASE_ES,
  THM_HDIF5   TEXT(5) COLLATE NOCASE_ES,
  THM_PAIS6   TEXT(30) COLLATE NOCASE_ES,
  THM_OPE6    TEXT(1) COLLATE NOCASE_ES,
  THM_HDIF6   TEXT(5) COLLATE NOCASE_ES,
  THM_PAIS7   TEXT(30) COLLATE NOCASE_ES,
  THM_OPE7    TEXT(1) COLLATE NOCASE_ES,
  THM_HDIF7   TEXT(5) COLLATE NOCASE_ES,
  THM_PAIS8   TEXT(30) COLLATE NOCASE_ES,
  THM_OPE8    TEXT(1) COLLATE NOCASE_ES,
  THM_HDIF8   TEXT(5) COLLATE NOCASE_ES,
  THM_PAIS9   TEXT(30) COLLATE NOCASE_ES,
  THM_OPE9    TEXT(1) COLLATE NOCASE_ES,
  THM_HDIF9   TEXT(5) COLLATE NOCASE_ES,
  THM_PAIS10  TEXT(30) COLLATE NOCASE_ES,
  THM_OPE10   TEXT(1) COLLATE NOCASE_ES,
  THM_HDIF10  TEXT(5) COLLATE NOCASE_ES,
  THM_PAIS11  TEXT(30) COLLATE NOCASE_ES,
  THM_OPE11   TEXT(1) COLLATE NOCASE_ES,
  THM_HDIF11  TEXT(5) COLLATE NOCASE_ES,
  THM_PAIS12  TEXT(30) COLLATE NOCASE_ES,
  THM_OPE12   TEXT(1) COLLATE NOCASE_ES,
  THM_HDIF12  TEXT(5) COLLATE NOCASE_ES,
  THM_PAIS13  TEXT(30) COLLATE NOCASE_ES,
  THM_OPE13   TEXT(1) COLLATE NOCASE_ES,
  THM_HDIF13  TEXT(5) COLLATE NOCASE_ES,
  THM_PAIS0   TEXT(30) COLLATE NOCASE_ES
);

-- ------------------------------------------------------------- seed rows

-- The built-in activity types: the planner gives the first seven detail
-- frames and the next two pictures of their own, and the quick reminder writes
-- the last one.
INSERT INTO TTipoAct (TTACT_NOMBRE, TTACT_CAMBIAR) VALUES
  ('REUNION', 0),
  ('ENTREVISTA', 0),
  ('PGM-TV', 0),
  ('EVENTO', 0),
  ('TAREA', 0),
  ('CUMPLEAÑOS', 0),
  ('CURSO/EXAMEN', 0),
  ('LLAMAR', 0),
  ('ENVIAR CORREO', 0),
  ('HACER HOY', 0);

-- Forms of payment. A value beginning "CHE" marks a cheque.
INSERT INTO TFOPA (TFOP_FOPA) VALUES
  ('EFECTIVO'),
  ('CHEQUE'),
  ('TARJETA DE CREDITO'),
  ('TARJETA DE DEBITO'),
  ('TRANSFERENCIA'),
  ('DEBITO AUTOMATICO');

-- Document and movement types: the codes the administration form offers
-- before its first refill from this table.
INSERT INTO TTipoDoc (TTIPD_TIPDOC, TTIPD_NOMDOC) VALUES
  ('FAC', 'FACTURA'),
  ('PER', 'PAGO PERIODICO'),
  ('REC', 'RECIBO'),
  ('RES', 'RESUMEN DE CUENTA'),
  ('TIK', 'TICKET'),
  ('CUO', 'CUOTA'),
  ('DEP', 'DEPOSITO'),
  ('EXT', 'EXTRACCION'),
  ('CAN', 'CANCELACION'),
  ('OTR', 'OTROS'),
  ('S/D', 'SIN DOCUMENTO');

-- The world clock's single row: thirteen cities with their standard-time
-- offsets from the home place, west to east. The window never adds a row.
INSERT INTO THMundo VALUES (
  'LOS ANGELES', '-', '5',
  'MEXICO', '-', '3',
  'NUEVA YORK', '-', '2',
  'LONDRES', '+', '3',
  'MADRID', '+', '4',
  'ROMA', '+', '4',
  'EL CAIRO', '+', '5',
  'MOSCU', '+', '6',
  'DUBAI', '+', '7',
  'NUEVA DELHI', '+', '830',
  'PEKIN', '+', '11',
  'TOKIO', '+', '12',
  'SIDNEY', '+', '13',
  'BUENOS AIRES');
