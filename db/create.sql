-- Run by scripts/db as the superuser: an empty database that belongs to the program's login.
-- Plain byte order keeps the large tables fast; the character type makes upper() know accents.
-- Closed to PUBLIC before anybody may connect: a sales points' login could end the sales points'
-- sessions from a database that it reached (db/server_rights.sql).
CREATE DATABASE :"name" OWNER :"login" TEMPLATE template0 ENCODING 'UTF8'
  LC_COLLATE 'C' LC_CTYPE 'C.UTF-8' ALLOW_CONNECTIONS false;
REVOKE ALL ON DATABASE :"name" FROM PUBLIC;
ALTER DATABASE :"name" ALLOW_CONNECTIONS true;

-- On the login, not the database, so that they also hold in a restored or copied one.
ALTER ROLE :"login" SET datestyle = 'ISO, DMY';
ALTER ROLE :"login" SET cursor_tuple_fraction = 1;  -- every cursor is fetched whole
ALTER ROLE :"login" SET jit = off;                  -- compiling takes longer than our queries
ALTER ROLE :"login" SET work_mem = '64MB';
ALTER ROLE :"login" SET random_page_cost = 1.5;
