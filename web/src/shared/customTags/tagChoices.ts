import { z } from 'zod'
import { useQuery } from '@tanstack/react-query'
import { endpoint } from '../../platform/api/endpoint.ts'
import { loggedCall } from '../serviceCalls/loggedCall.ts'
import { replyRows } from '../wire/listReplies.ts'
import { tagKeys } from './keys.ts'
import { CustomTagList, TagItemList, tagsWithItems, type CustomTag, type TagItem, type TagWithItems } from './tagRecords.ts'

const Minute = 60_000
const logged = loggedCall('CustomTagService')

const getTags = endpoint({ method: 'GET', path: (type: number) => `/custom-tags?type=${String(type)}`, reply: z.preprocess(replyRows, CustomTagList), read: 'json', label: 'Fetch Custom Tags' })
const getAllItems = endpoint({ method: 'GET', path: '/custom-tags/items', reply: z.preprocess(replyRows, TagItemList), read: 'json', label: 'Fetch All Custom Tag Items' })

// The two reads of the attributes that more than the catalogue needs.
export const TagReads = {
  getTags: (type = 0): Promise<CustomTag[]> => logged(getTags.label, () => getTags({ params: type })),
  getAllItems: (): Promise<TagItem[]> => logged(getAllItems.label, () => getAllItems()),
}

// The product attributes (custom tags of type 0).
export function useAttributeTags() {
  return useQuery({ queryKey: tagKeys.list({ type: 0 }), queryFn: () => TagReads.getTags(0), staleTime: 2 * Minute, gcTime: 10 * Minute })
}

export interface TagChoices {
  tags: TagWithItems[]
  isLoading: boolean
  isError: boolean
  retry: () => void
}

// The attributes that have items, each with its items.
export function useTagChoices(): TagChoices {
  const tags = useAttributeTags()
  const items = useQuery({ queryKey: tagKeys.items(), queryFn: TagReads.getAllItems, staleTime: 2 * Minute, gcTime: 10 * Minute })
  return {
    tags: tagsWithItems(tags.data ?? [], items.data ?? []),
    isLoading: tags.isLoading || items.isLoading,
    isError: tags.isError || items.isError,
    retry: () => {
      if (tags.isError) void tags.refetch()
      if (items.isError) void items.refetch()
    },
  }
}
