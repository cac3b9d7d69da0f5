-- The first operator, with every right. The password comes through the environment so that it
-- shows in no process list.
\getenv clave ADMIN_PASSWORD
INSERT INTO operador (operador, nombreope, claveope, permisooperador)
SELECT 'ADMIN', 'Administrador', cifrar_clave(:'clave'),
       string_agg(lpad(n::text, 2, '0') || '-', '' ORDER BY n) || 'F1-'
FROM generate_series(1, 33) n;
