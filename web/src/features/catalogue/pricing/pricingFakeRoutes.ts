import { envelope, problem, unlessDropped, type FakeRoute } from '../../../test/fakeRoute.ts'

// The price definitions the fake business service keeps: quantity levels and
// wholesale packs per product, and the price profiles with the products they
// apply to. None of these writes carries an attempt key, so a repeat would
// make a second record. `dropReplies` names routes ("POST /price-levels")
// whose next answer is lost after the record is made.
export interface PricingData {
  levels: { priceId: number; productId: number; description: string; quantity: number; price: number }[]
  wholesales: { wholeSaleId: number; productId: number; code: string; description: string; quantity: number; price: number; active: boolean; online: boolean }[]
  profiles: { profileId: number; description: string; mode: number; entityId: number | null; percent: number; pricingType: number }[]
  dropReplies: string[]
}

export const pricingData = (): PricingData => ({
  levels: [{ priceId: 1, productId: 101, description: 'Crate of 12', quantity: 12, price: 1100 }],
  wholesales: [{ wholeSaleId: 1, productId: 101, code: 'MLK-C24', description: 'Carton of 24', quantity: 24, price: 24000, active: true, online: false }],
  // "Wholesale" holds chosen products; the products keep their own prices of it.
  profiles: [{ profileId: 3, description: 'Wholesale', mode: 4, entityId: null, percent: 10, pricingType: 2 }],
  dropReplies: [],
})

// The product members a profile's mode is matched against and priced from.
export interface PricedProduct {
  id: number
  price: number
  costPrice: number
  departmentId: number
  categoryId: number
  manufacturerId: number
}

const round2 = (value: number): number => Math.round(value * 100) / 100

function applies(profile: PricingData['profiles'][number], item: PricedProduct): boolean {
  if (profile.mode === 0) return true
  const member: Record<number, number> = { 1: item.departmentId, 2: item.categoryId, 3: item.manufacturerId }
  return profile.entityId !== null && member[profile.mode] === profile.entityId
}

// A profile's entry for one product; markup on cost reads as "Markup on Cost",
// the selling-price kinds as "Markup on Retail" (a discount with a negative rate).
function entryOf(profile: PricingData['profiles'][number], item: PricedProduct) {
  const rate = profile.pricingType === 2 ? -profile.percent : profile.percent
  const base = profile.pricingType === 1 ? item.costPrice : item.price
  return { profileId: profile.profileId, description: profile.description, modeId: profile.mode, correspondingId: profile.entityId ?? 0, pricing: profile.pricingType === 1 ? 1 : 2, rate, rounding: 0, price: round2(base * (1 + rate / 100)), isExplicit: false, recordId: 0 }
}

// The levels, wholesale rows and matching profiles of one product's price reply.
export const definitionsOf = (data: PricingData, item: PricedProduct) => ({
  priceLevels: data.levels.filter((level) => level.productId === item.id),
  wholesales: data.wholesales.filter((row) => row.productId === item.id),
  profiles: data.profiles.filter((profile) => applies(profile, item)).map((profile) => entryOf(profile, item)),
})

const nextId = (ids: readonly number[]): number => Math.max(0, ...ids) + 1

// A DELETE of one record by its id.
const removal = <Row,>(path: string, rows: (data: PricingData) => Row[], idOf: (row: Row) => number, missing: string): FakeRoute<PricingData> => ({
  method: 'DELETE',
  path,
  answer: (data, { params }) => {
    const list = rows(data)
    const index = list.findIndex((row) => idOf(row) === Number(params.id))
    if (index < 0) return problem(404, missing)
    list.splice(index, 1)
    return envelope(null)
  },
})

export const pricingRoutes: FakeRoute<PricingData>[] = [
  {
    method: 'POST',
    path: '/price-levels',
    answer: (data, { body }) => {
      const priceId = nextId(data.levels.map((level) => level.priceId))
      data.levels.push({ priceId, productId: Number(body.productId), description: String(body.description), quantity: Number(body.quantity), price: Number(body.price) })
      return unlessDropped(data.dropReplies, 'POST /price-levels', envelope(priceId))
    },
  },
  removal('/price-levels/:id', (data) => data.levels, (level) => level.priceId, 'Price level not found'),
  {
    method: 'POST',
    path: '/wholesales',
    answer: (data, { body }) => {
      if (data.wholesales.some((row) => row.code === body.code)) return problem(409, 'A wholesale with this code already exists.')
      const wholeSaleId = nextId(data.wholesales.map((row) => row.wholeSaleId))
      data.wholesales.push({ wholeSaleId, productId: Number(body.productId), code: String(body.code), description: String(body.description), quantity: Number(body.quantity), price: Number(body.price), active: true, online: body.online === true })
      return unlessDropped(data.dropReplies, 'POST /wholesales', envelope(wholeSaleId))
    },
  },
  removal('/wholesales/:id', (data) => data.wholesales, (row) => row.wholeSaleId, 'Wholesale definition not found'),
  {
    method: 'POST',
    path: '/retail-profiles',
    answer: (data, { body }) => {
      const description = String(body.description)
      if (data.profiles.some((profile) => profile.description.toLowerCase() === description.toLowerCase())) return problem(409, 'A price profile with this description already exists.')
      const profileId = nextId(data.profiles.map((profile) => profile.profileId))
      data.profiles.push({ profileId, description, mode: Number(body.mode), entityId: body.entityId === null ? null : Number(body.entityId), percent: Number(body.percent), pricingType: Number(body.pricingType) })
      return unlessDropped(data.dropReplies, 'POST /retail-profiles', envelope(profileId))
    },
  },
]
