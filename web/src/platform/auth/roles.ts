// The business service's role ids that open screens and actions, each rule
// written once: a rule opens to a holder of any of its roles.
export const RoleRules = {
  businessAdministration: [33],
  invoiceFulfilment: [49, 16, 121],
  proformaEditing: [16],
  salesRefunds: [49],
  refundsWithoutApproval: [15],
  brisklaneOrders: [264],
  staffLogs: [30, 29],
  staffInfractions: [224],
  driverJobs: [219],
  attendance: [263, 210, 132, 118],
  payroll: [47, 48, 123],
  staffLoans: [44, 45],
  payrollManagement: [46, 42, 257, 43],
  reservations: [194],
  rooms: [195, 222],
  propertyRecords: [195],
  roomTypes: [222],
  housekeeping: [196],
  kitchen: [217],
  clinicAppointments: [136],
  clinicConsultations: [135],
  patientRecords: [134],
  labReferences: [181],
  labTests: [180],
  labResults: [179],
  deviceDeregistration: [259],
  dashboardOverview: [231],
  inactiveProducts: [94],
  productPrices: [4],
  costView: [187, 250],
  supplyPayments: [186],
  stockView: [12],
  discounts: [20],
  priceAdjustment: [167],
  priceProfileSwitch: [145],
  creditSales: [116],
  watchlistSales: [120],
  guestAccounts: [193],
  guestCustomers: [24],
  patientAccounts: [133],
  costChange: [250],
  stockAdjustment: [11],
  priceLevelCreation: [122],
  wholesaleCreation: [6],
  priceProfileCreation: [101],
  expenseEntry: [36],
  expenseCategories: [35],
  expenseApproval: [260],
} as const satisfies Record<string, readonly number[]>

export type RoleRule = (typeof RoleRules)[keyof typeof RoleRules]

// True when the user holds at least one of the roles, each tested on its own.
export const hasAnyRole = (hasRole: (role: number) => boolean, roles: readonly number[]): boolean => roles.some((role) => hasRole(role))

export const meetsRule = (rule: readonly number[], hasRole: (role: number) => boolean): boolean => hasAnyRole(hasRole, rule)
