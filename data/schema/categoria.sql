-- Category database (Ids/<CATEGORY>.mdb): the contacts of one category with
-- their locality and country lists, the call log, the card of useful numbers
-- and the favourite sites. A new category is a copy of a whole file.
--
-- Declared types are read back by the engine to know each field's kind and
-- size, so only the engine's spellings appear here. Every text column
-- compares with NOCASE_ES (case-insensitive, ñ after n).

-- ---------------------------------------------------------------- contacts

-- Most readers go by field name, but a few go by position: the contacts
-- form's last-update label reads column 43, and the mailing window reads the
-- key (0), the names (1, 2), the mailing flag (4), the address (16) and the
-- text the mailing number is appended to (24). Keep those columns where they
-- are when changing this table.
CREATE TABLE DContactos (
  AGE_IDENT        TEXT(7) COLLATE NOCASE_ES NOT NULL,
  AGE_APELLIDO     TEXT(50) COLLATE NOCASE_ES,
  AGE_NOMBRE       TEXT(50) COLLATE NOCASE_ES,
  AGE_SELIMP       YESNO INTEGER NOT NULL DEFAULT 0,
  AGE_CHKMAIL      YESNO INTEGER NOT NULL DEFAULT 0,
  AGE_CALLE        TEXT(50) COLLATE NOCASE_ES,
  AGE_ALTURA       TEXT(5) COLLATE NOCASE_ES,
  AGE_PISO         TEXT(3) COLLATE NOCASE_ES,
  AGE_DPTO         TEXT(3) COLLATE NOCASE_ES,
  AGE_CODPOS       TEXT(8) COLLATE NOCASE_ES,
  AGE_LOCALI       TEXT(35) COLLATE NOCASE_ES,
  AGE_PROV         TEXT(20) COLLATE NOCASE_ES,
  AGE_PAIS         TEXT(30) COLLATE NOCASE_ES,
  AGE_TELEF_PART   TEXT(20) COLLATE NOCASE_ES,
  AGE_TELEF0_PART  TEXT(20) COLLATE NOCASE_ES,
  AGE_EXTEN_PART   TEXT(7) COLLATE NOCASE_ES,
  AGE_EMAIL_PART   TEXT(60) COLLATE NOCASE_ES,
  AGE_CELU_PART    TEXT(20) COLLATE NOCASE_ES,
  AGE_WWW_PART     TEXT(50) COLLATE NOCASE_ES,
  AGE_EMPRESA      TEXT(50) COLLATE NOCASE_ES,
  AGE_CALLE_EMPR   TEXT(50) COLLATE NOCASE_ES,
  AGE_ALTURA_EMPR  TEXT(5) COLLATE NOCASE_ES,
  AGE_PISO_EMPR    TEXT(3) COLLATE NOCASE_ES,
  AGE_DPTO_EMPR    TEXT(3) COLLATE NOCASE_ES,
  AGE_ENVIOS       TEXT(255) COLLATE NOCASE_ES,
  AGE_CODPOS_EMPR  TEXT(8) COLLATE NOCASE_ES,
  AGE_LOCALI_EMPR  TEXT(35) COLLATE NOCASE_ES,
  AGE_PROV_EMPR    TEXT(20) COLLATE NOCASE_ES,
  AGE_PAIS_EMPR    TEXT(30) COLLATE NOCASE_ES,
  AGE_TELEF_EMPR   TEXT(20) COLLATE NOCASE_ES,
  AGE_TELEF0_EMPR  TEXT(20) COLLATE NOCASE_ES,
  AGE_TELEF1_EMPR  TEXT(20) COLLATE NOCASE_ES,
  AGE_EXTEN_EMPR   TEXT(7) COLLATE NOCASE_ES,
  AGE_FAX_EMPR     TEXT(20) COLLATE NOCASE_ES,
  AGE_EMAIL_EMPR   TEXT(60) COLLATE NOCASE_ES,
  AGE_WWW_EMPR     TEXT(50) COLLATE NOCASE_ES,
  AGE_CUMPLE       DATETIME TEXT,
  AGE_NOTAS        MEMO TEXT COLLATE NOCASE_ES,
  AGE_PATH         TEXT(255) COLLATE NOCASE_ES,
  AGE_FECALT       DATETIME TEXT,
  AGE_IDAPLICA     TEXT(25) COLLATE NOCASE_ES,
  AGE_VINCULO      TEXT(7) COLLATE NOCASE_ES,
  AGE_RESERVADO    TEXT(50) COLLATE NOCASE_ES,
  AGE_FECMOD       DATETIME TEXT
);
-- The save numbers a new contact and retries with the next number when the
-- identifier is already taken, so the identifier must be refused twice.
CREATE UNIQUE INDEX IX_DContactos_Ident ON DContactos (AGE_IDENT);
-- The contact list, the A-Z index and the quick searches go by surname.
CREATE INDEX IX_DContactos_Apellido ON DContactos (AGE_APELLIDO, AGE_NOMBRE);
-- A contact linked to another, found by the link: a new contact's number
-- passes every identifier a link still names.
CREATE INDEX IX_DContactos_Vinculo ON DContactos (AGE_VINCULO, AGE_IDAPLICA);

-- Names offered for the address combos. The contacts form adds every name
-- typed there and relies on the unique index to keep each name once.
CREATE TABLE TLocalidades (
  TLOC_NOMBRE      TEXT(35) COLLATE NOCASE_ES,
  TLOC_MAPA        YESNO INTEGER NOT NULL DEFAULT 0,
  TLOC_CAMBIAR     YESNO INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IX_TLocalidades_Nombre ON TLocalidades (TLOC_NOMBRE);

CREATE TABLE TPaises (
  TPAI_NOMBRE      TEXT(30) COLLATE NOCASE_ES,
  TPAI_MAPA        YESNO INTEGER NOT NULL DEFAULT 0,
  TPAI_CAMBIAR     YESNO INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IX_TPaises_Nombre ON TPaises (TPAI_NOMBRE);

-- ---------------------------------------------------------------- call log

-- Nothing in the call log limits its boxes, so the free texts are generous
-- and the reason and result, which run to several lines, are memos.
CREATE TABLE TLLamados (
  MRC_TIPO         TEXT(1) COLLATE NOCASE_ES,
  MRC_NOMBRE       TEXT(100) COLLATE NOCASE_ES,
  MRC_TELEFONO     TEXT(30) COLLATE NOCASE_ES,
  MRC_FECHA        DATETIME TEXT,
  MRC_HORA         DATETIME TEXT,
  MRC_MOTIVO       MEMO TEXT COLLATE NOCASE_ES,
  MRC_ACCION       MEMO TEXT COLLATE NOCASE_ES,
  MRC_ATIENDE      TEXT(50) COLLATE NOCASE_ES,
  MRC_DERIVADO     TEXT(50) COLLATE NOCASE_ES,
  MRC_IDAPLICA     TEXT(25) COLLATE NOCASE_ES,
  MRC_VINCULO      TEXT(7) COLLATE NOCASE_ES
);
-- The log is always listed newest first.
CREATE INDEX IX_TLLamados_FechaHora ON TLLamados (MRC_FECHA, MRC_HORA);
-- Calls found by the contact they are linked to, as the other modules' links.
CREATE INDEX IX_TLLamados_Vinculo ON TLLamados (MRC_VINCULO, MRC_IDAPLICA);

-- ---------------------------------------------------------- useful numbers

-- One row, present from the creation of the file: the window edits it in
-- place and never adds or deletes rows.
CREATE TABLE TInmediato (
  EME_NOMBRE1         TEXT(25) COLLATE NOCASE_ES,
  EME_NOMBRE2         TEXT(25) COLLATE NOCASE_ES,
  EME_NOMBRE3         TEXT(25) COLLATE NOCASE_ES,
  EME_NOMBRE4         TEXT(25) COLLATE NOCASE_ES,
  EME_NOMBRE5         TEXT(25) COLLATE NOCASE_ES,
  EME_NOMBRE6         TEXT(25) COLLATE NOCASE_ES,
  EME_NOMBRE7         TEXT(25) COLLATE NOCASE_ES,
  EME_TELEFONO1       TEXT(10) COLLATE NOCASE_ES,
  EME_TELEFONO2       TEXT(10) COLLATE NOCASE_ES,
  EME_TELEFONO3       TEXT(10) COLLATE NOCASE_ES,
  EME_TELEFONO4       TEXT(10) COLLATE NOCASE_ES,
  EME_TELEFONO5       TEXT(10) COLLATE NOCASE_ES,
  EME_TELEFONO6       TEXT(10) COLLATE NOCASE_ES,
  EME_TELEFONO7       TEXT(10) COLLATE NOCASE_ES,
  INM_NOMBRE1         TEXT(25) COLLATE NOCASE_ES,
  INM_NOMBRE2         TEXT(25) COLLATE NOCASE_ES,
  INM_NOMBRE3         TEXT(25) COLLATE NOCASE_ES,
  INM_NOMBRE4         TEXT(25) COLLATE NOCASE_ES,
  INM_NOMBRE5         TEXT(25) COLLATE NOCASE_ES,
  INM_NOMBRE6         TEXT(25) COLLATE NOCASE_ES,
  INM_TELEFONO1       TEXT(20) COLLATE NOCASE_ES,
  INM_TELEFONO2       TEXT(20) COLLATE NOCASE_ES,
  INM_TELEFONO3       TEXT(20) COLLATE NOCASE_ES,
  INM_TELEFONO4       TEXT(20) COLLATE NOCASE_ES,
  INM_TELEFONO5       TEXT(20) COLLATE NOCASE_ES,
  INM_TELEFONO6       TEXT(20) COLLATE NOCASE_ES,
  SVG_NOMBRE1         TEXT(25) COLLATE NOCASE_ES,
  SVG_NOMBRE2         TEXT(25) COLLATE NOCASE_ES,
  SVG_NOMBRE3         TEXT(25) COLLATE NOCASE_ES,
  SVG_TELEFONO1       TEXT(10) COLLATE NOCASE_ES,
  SVG_TELEFONO2       TEXT(10) COLLATE NOCASE_ES,
  SVG_TELEFONO3       TEXT(10) COLLATE NOCASE_ES,
  NUT_NOMBRE1         TEXT(25) COLLATE NOCASE_ES,
  NUT_NOMBRE2         TEXT(25) COLLATE NOCASE_ES,
  NUT_NOMBRE3         TEXT(25) COLLATE NOCASE_ES,
  NUT_NOMBRE4         TEXT(25) COLLATE NOCASE_ES,
  NUT_TELEFONO1       TEXT(15) COLLATE NOCASE_ES,
  NUT_TELEFONO2       TEXT(15) COLLATE NOCASE_ES,
  NUT_TELEFONO3       TEXT(15) COLLATE NOCASE_ES,
  NUT_TELEFONO4       TEXT(15) COLLATE NOCASE_ES,
  SRV_NOMBRE1         TEXT(25) COLLATE NOCASE_ES,
  SRV_NOMBRE2         TEXT(25) COLLATE NOCASE_ES,
  SRV_NOMBRE3         TEXT(25) COLLATE NOCASE_ES,
  SRV_NOMBRE4         TEXT(25) COLLATE NOCASE_ES,
  SRV_NOMBRE5         TEXT(25) COLLATE NOCASE_ES,
  SRV_NOMBRE6         TEXT(25) COLLATE NOCASE_ES,
  SRV_TELEFONO1       TEXT(15) COLLATE NOCASE_ES,
  SRV_TELEFONO2       TEXT(15) COLLATE NOCASE_ES,
  SRV_TELEFONO3       TEXT(15) COLLATE NOCASE_ES,
  SRV_TELEFONO4       TEXT(15) COLLATE NOCASE_ES,
  SRV_TELEFONO5       TEXT(15) COLLATE NOCASE_ES,
  SRV_TELEFONO6       TEXT(15) COLLATE NOCASE_ES
);

-- --------------------------------------------------------- favourite sites

-- One row per tile in use. Removing a tile finds its row by address, so an
-- address is stored once, and a second one is refused.
CREATE TABLE TFavoritos (
  TFAV_DIRECCION   TEXT(255) COLLATE NOCASE_ES,
  TFAV_INDICE      SHORT INTEGER,
  TFAV_IMGPATH     TEXT(255) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_TFavoritos_Direccion ON TFavoritos (TFAV_DIRECCION);

-- ------------------------------------------------------------- seed rows

-- The card of useful numbers starts blank.
INSERT INTO TInmediato VALUES (
  '', '', '', '', '', '', '', '', '', '', '', '', '',
  '', '', '', '', '', '', '', '', '', '', '', '', '',
  '', '', '', '', '', '', '', '', '', '', '', '', '',
  '', '', '', '', '', '', '', '', '', '', '', '', '');

-- Countries of the Spanish-speaking world and the main others, upper case as
-- the contacts form stores them. Shipped rows stay modifiable.
INSERT INTO TPaises (TPAI_NOMBRE, TPAI_MAPA, TPAI_CAMBIAR) VALUES
  ('ARGENTINA', 0, -1),
  ('BOLIVIA', 0, -1),
  ('CHILE', 0, -1),
  ('COLOMBIA', 0, -1),
  ('COSTA RICA', 0, -1),
  ('CUBA', 0, -1),
  ('ECUADOR', 0, -1),
  ('EL SALVADOR', 0, -1),
  ('ESPAÑA', 0, -1),
  ('GUATEMALA', 0, -1),
  ('HONDURAS', 0, -1),
  ('MEXICO', 0, -1),
  ('NICARAGUA', 0, -1),
  ('PANAMA', 0, -1),
  ('PARAGUAY', 0, -1),
  ('PERU', 0, -1),
  ('PUERTO RICO', 0, -1),
  ('REPUBLICA DOMINICANA', 0, -1),
  ('URUGUAY', 0, -1),
  ('VENEZUELA', 0, -1),
  ('ALEMANIA', 0, -1),
  ('AUSTRALIA', 0, -1),
  ('BRASIL', 0, -1),
  ('CANADA', 0, -1),
  ('CHINA', 0, -1),
  ('ESTADOS UNIDOS', 0, -1),
  ('FRANCIA', 0, -1),
  ('INDIA', 0, -1),
  ('ISRAEL', 0, -1),
  ('ITALIA', 0, -1),
  ('JAPON', 0, -1),
  ('PORTUGAL', 0, -1),
  ('REINO UNIDO', 0, -1),
  ('RUSIA', 0, -1),
  ('SUIZA', 0, -1);
