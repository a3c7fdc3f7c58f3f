// The activity reports' route parts, one screen each. Only these names go into
// the route table; what each report shows is in reportKinds.ts, loaded with the area.
export const ActivityRoutes = ['discounts', 'tax', 'refunds', 'bankdeposits', 'expenses'] as const
export type ActivityRoute = (typeof ActivityRoutes)[number]
