-- The password hashing (pgcrypto) in a schema of its own. In public every login could run its
-- functions, the sales points' too, which may run no function but PAGATICKETnew; and they are the
-- extension's, so no REVOKE on them holds (db/procedures/salespoints_rights.sql). A login that may
-- not use the schema can run none of them. Only the program's login, which owns it, does, and its
-- procedures name the schema (db/procedures/core.sql).
--
-- The extension is made again there: its functions belong to the server's superuser, so the
-- program's login, which made it, may drop it but not move them. It keeps no data, and no table
-- or function depends on it: the upgrade has dropped every procedure first.
CREATE SCHEMA cifrado;
REVOKE ALL ON SCHEMA cifrado FROM PUBLIC;
DROP EXTENSION pgcrypto;
CREATE EXTENSION pgcrypto SCHEMA cifrado;
