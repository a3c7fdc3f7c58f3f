export interface PendingCoupon {
  couponId: number
  customerId: number
  code: string
  value: number
}

type Source = Record<string, unknown>

function member(source: Source, name: string): unknown {
  return source[name] ?? source[name.charAt(0).toUpperCase() + name.slice(1)]
}

function toCoupon(source: Source): PendingCoupon {
  const code = member(source, 'code')
  return {
    couponId: Number(member(source, 'couponId')),
    customerId: Number(member(source, 'customerId')),
    code: typeof code === 'string' ? code : '',
    value: Number(member(source, 'value') ?? 0),
  }
}

function isValid(coupon: PendingCoupon): boolean {
  return coupon.couponId > 0 && coupon.customerId > 0 && coupon.code !== ''
}

// The coupons of a reply or notification that can be stored; the rest are dropped.
export function validCoupons(list: unknown): PendingCoupon[] {
  if (!Array.isArray(list)) return []
  return list
    .filter((entry): entry is Source => typeof entry === 'object' && entry !== null)
    .map(toCoupon)
    .filter(isValid)
}

export type CouponChange = { kind: 'upsert'; coupons: PendingCoupon[] } | { kind: 'remove'; couponIds: number[] } | { kind: 'none' }

// What a "coupons.changed" notification asks of the store.
export function couponChange(data: unknown): CouponChange {
  const source = (typeof data === 'object' && data !== null ? data : {}) as Source
  const given = member(source, 'changeType')
  const type = typeof given === 'string' ? given.toLowerCase() : ''
  const coupons = validCoupons(member(source, 'coupons'))
  if (type === 'available') return { kind: 'upsert', coupons }
  if (type !== 'notified' && type !== 'redeemed') return { kind: 'none' }
  const listed = member(source, 'couponIds')
  const ids = Array.isArray(listed) ? listed.map(Number).filter((id) => id > 0) : []
  return { kind: 'remove', couponIds: ids.length > 0 ? ids : coupons.map((coupon) => coupon.couponId) }
}
