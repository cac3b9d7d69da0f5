-- What docs/sales-points.md lets a sales point do, granted to the role given as "login", which is
-- recorded, so that new lotteries and upgrades keep its rights (db/procedures/salespoints_rights.sql).
-- Run as the program's login, which owns the tables. It can be run again.
\set ON_ERROR_STOP on
BEGIN;
SET LOCAL client_min_messages = warning;
GRANT CONNECT ON DATABASE :"DBNAME" TO :"login";  -- and refuses a role that does not exist
INSERT INTO logins_taquilla (rol) VALUES (:'login') ON CONFLICT DO NOTHING;
DO $$ BEGIN PERFORM derechos_taquillas(); END $$;
-- Its password and settings as they now are, which the house puts back should a sales point
-- change them: run this again after the superuser changed them.
SELECT guardar_taquilla(:'login') \g /dev/null
COMMIT;
