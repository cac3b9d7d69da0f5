-- What docs/sales-points.md lets a sales point do, granted to the role given as "login".
-- Run as the program's login, which owns the tables. It can be run again.
\set ON_ERROR_STOP on
BEGIN;
GRANT CONNECT ON DATABASE :"DBNAME" TO :"login";
GRANT SELECT ON ALL TABLES IN SCHEMA public TO :"login";
REVOKE ALL ON operador, movimientos, gastos, cuentas, bitacora FROM :"login";

-- The triggers of a sale keep resumen_diario with the rights of whoever sells.
GRANT INSERT, UPDATE ON tickets, tickdeta, resumen_diario, seriales, premiarv, mensajes TO :"login";

-- Paying a ticket looks the payer's code up and logs it. The passwords stay out of reach.
GRANT SELECT (operador) ON operador TO :"login";
GRANT INSERT ON bitacora TO :"login";

-- The accumulation tables, and those that new lotteries will bring.
SELECT format('GRANT INSERT, UPDATE ON %I TO %I', tabla_acumulado(cod_lot), :'login')
FROM loterias \gexec
ALTER DEFAULT PRIVILEGES GRANT SELECT, INSERT, UPDATE ON TABLES TO :"login";
COMMIT;
