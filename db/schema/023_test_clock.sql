-- The clocks that tests set (fijar_reloj() in db/procedures/common.sql). A session reads one in
-- place of the server's by naming its key in the setting quimbara.reloj, which any login may set;
-- so the keys and their offsets are kept here, where only the program's login writes, and none of
-- them is a sales point's: its setting names no clock until the back office has set one by that
-- key. Each row moves a clock from that moment of the server's on, so that a moment read later (a
-- commit's) is read as the clock stood then.
CREATE TABLE relojes_de_prueba (
  clave  text NOT NULL,
  desde  timestamptz NOT NULL,
  desvio interval NOT NULL,
  PRIMARY KEY (clave, desde)
);
