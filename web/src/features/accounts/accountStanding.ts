// How a transactor's account stands, in the list and in its export.
export function standingText(account: { receivable: number; payable: number }): string {
  if (account.receivable > 0) return `Owes ${account.receivable.toFixed(2)}`
  if (account.payable > 0) return `We owe ${account.payable.toFixed(2)}`
  return 'Settled'
}

export const standingValue = (account: { receivable: number; payable: number }): number => account.receivable - account.payable
