-- Each set of db/procedures/ that scripts/db has loaded, by its fingerprint; the last one loaded has
-- the highest number. At the login the program compares the last with the set it was built with,
-- and finds its own further back when the house has been upgraded past it.
CREATE TABLE procedimientos_cargados (
  orden  bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  huella text NOT NULL UNIQUE
);
