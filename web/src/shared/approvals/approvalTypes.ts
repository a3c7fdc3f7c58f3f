// The action types an approval session is asked for; the numbers go to the
// service, the names are shown.
export const ApprovalActionType = {
  discount: 0,
  stockAdjustment: 1,
  priceProfile: 2,
  refund: 3,
  deviceRegistration: 4,
  storeSwitch: 5,
  reprintReceipt: 6,
  watchlistSale: 7,
  expense: 8,
  creditSale: 9,
} as const

export type ApprovalActionTypeId = number

const Names: readonly string[] = [
  'Discount',
  'Stock Adjustment',
  'Price Profile',
  'Refund',
  'Device Registration',
  'Store Switch',
  'Reprint Receipt',
  'Watchlist Sale',
  'Expense',
  'Credit Sale',
]

// The approval dialog's name of a type (an unknown one is "Action").
export const actionName = (type: number): string => Names[type] ?? 'Action'

// The approvals list names the types 0 to 8; another type shows its number.
export const listedActionName = (type: number): string => (type >= 0 && type <= 8 ? (Names[type] ?? String(type)) : String(type))

// What an approved session is linked to afterwards.
export const ApprovalReferenceType = { saleJournal: 0, reprintJournal: 5 } as const

// Session status as the service keeps it.
export const SessionStatus = { pending: 0, approved: 1, rejected: 2, expired: 3 } as const
