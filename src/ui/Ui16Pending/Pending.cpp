// Temporary stand-ins (see the headers).
