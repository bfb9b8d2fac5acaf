<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<resource name="samples\described_first" type="data"/>
	<resource name="samples\described_second" type="data"/>
</resources>
