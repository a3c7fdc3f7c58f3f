import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { TransactorAccountService } from '../../shared/transactorAccounts/index.ts'

const Text = z.string().nullish().transform((value) => value ?? '')
const Id = z.coerce.number()
const Flag = z.boolean().nullish().transform((value) => value === true)

const PriceProfiles = z.array(z.looseObject({ id: Id, description: Text }))
const Tags = z.array(z.looseObject({ id: Id, description: Text, multi: Flag }))
const TagItems = z.array(z.looseObject({ id: Id, tagId: Id, description: Text }))
// A customer's tags come as item ids or as records naming the item.

export interface CustomerTag {
  id: number
  description: string
  multi: boolean
  items: { id: number; description: string }[]
}

export interface CustomerOptions {
  priceProfiles: { id: number; description: string }[]
  tags: CustomerTag[]
  chosenItemIds: number[]
}

// Custom tags of kind 2 are the customers' own.
const CustomerTagKind = 2

const getPriceProfiles = endpoint({ method: 'GET', path: '/sales/price-profiles', reply: PriceProfiles, label: 'Get Price Profiles' })
const getCustomerTags = endpoint({ method: 'GET', path: `/custom-tags?type=${String(CustomerTagKind)}`, reply: Tags, label: 'Fetch Custom Tags' })
const getTagItems = endpoint({ method: 'GET', path: '/custom-tags/items', reply: TagItems, label: 'Fetch All Custom Tag Items' })

export async function loadOptions(customerId: number | null): Promise<CustomerOptions> {
  const [priceProfiles, tags, items, chosen] = await Promise.all([
    getPriceProfiles(),
    getCustomerTags(),
    getTagItems(),
    customerId === null ? Promise.resolve([]) : TransactorAccountService.getCustomerTags(customerId),
  ])
  return {
    priceProfiles,
    tags: tags.map((tag) => ({ ...tag, items: items.filter((item) => item.tagId === tag.id) })),
    chosenItemIds: chosen,
  }
}
