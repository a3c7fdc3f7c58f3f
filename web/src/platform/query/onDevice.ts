// The options of a query over data on this device (its queue, catalogue,
// print history, the host's printers): it runs whatever the network says,
// where the query library's default would pause it while offline.
export const OnDevice = { networkMode: 'always' } as const
