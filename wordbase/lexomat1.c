/* placeholder */ int lexomat1_placeholder;
