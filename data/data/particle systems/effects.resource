<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<resource name="particle systems\sparkle" type="particles"/>
</resources>
