-- When each line and each result was stored, by the server's clock: filled by triggers, whoever
-- writes them, so that db/checks/ can tell a line sold after its draw closed. Earlier rows have
-- none.
ALTER TABLE tickdeta ADD grabada_el timestamp;
ALTER TABLE premiar ADD grabado_el timestamp;
