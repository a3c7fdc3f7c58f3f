import type { OfflineSaleRecord, SaleOwner } from './offlineSaleRecord.ts'

const OwnershipText =
  'Sale retained: sign in to its original business and outlet. Older sales require ownership confirmation in Pending Sales.'

export function ownerFrom(identity: Record<string, string | undefined>): SaleOwner | null {
  const { BusinessId, OutletId, DeviceId } = identity
  return BusinessId && OutletId && DeviceId ? { businessId: BusinessId, outletId: OutletId, deviceId: DeviceId } : null
}

// Stored owners may hold numbers; the identity headers hold text.
const sameText = (stored: unknown, current: string | undefined): boolean => String(stored) === (current ?? '')

// A sale goes up only under the business and outlet that took it.
export function assertOwnership(record: OfflineSaleRecord, identity: Record<string, string | undefined>): void {
  const owner = record.owner
  if (!owner || !sameText(owner.businessId, identity.BusinessId) || !sameText(owner.outletId, identity.OutletId)) {
    throw new Error(OwnershipText)
  }
}
