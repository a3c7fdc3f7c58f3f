import { queryOptions } from '@tanstack/react-query'
import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { loggedCall } from '../serviceCalls/loggedCall.ts'
import { replyRows } from '../wire/listReplies.ts'
import { tagKeys } from './keys.ts'
import { CustomTagList, TagItemList, type CustomTag, type TagItem } from './tagRecords.ts'

const Minute = 60_000
const logged = loggedCall('CustomTagService')

const getTags = endpoint({ method: 'GET', path: (type: number) => `/custom-tags?type=${String(type)}`, reply: z.preprocess(replyRows, CustomTagList), read: 'json', label: 'Fetch Custom Tags' })
const getAllItems = endpoint({ method: 'GET', path: '/custom-tags/items', reply: z.preprocess(replyRows, TagItemList), read: 'json', label: 'Fetch All Custom Tag Items' })

// The two reads of the attributes that more than the catalogue needs.
export const TagReads = {
  getTags: (type = 0): Promise<CustomTag[]> => logged(getTags.label, () => getTags({ params: type })),
  getAllItems: (): Promise<TagItem[]> => logged(getAllItems.label, () => getAllItems()),
}

// The query options of the attributes' reads; they seldom change.
export const TagQueries = {
  // The product attributes (custom tags of type 0).
  attributes: () => queryOptions({ queryKey: tagKeys.list({ type: 0 }), queryFn: () => TagReads.getTags(0), staleTime: 2 * Minute, gcTime: 10 * Minute }),
  items: () => queryOptions({ queryKey: tagKeys.items(), queryFn: TagReads.getAllItems, staleTime: 2 * Minute, gcTime: 10 * Minute }),
}
