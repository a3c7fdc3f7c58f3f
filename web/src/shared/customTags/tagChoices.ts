import { useQuery } from '@tanstack/react-query'
import { TagQueries } from './tagQueries.ts'
import { tagsWithItems, type TagWithItems } from './tagRecords.ts'

// The product attributes (custom tags of type 0).
export const useAttributeTags = () => useQuery(TagQueries.attributes())

export interface TagChoices {
  tags: TagWithItems[]
  isLoading: boolean
  isError: boolean
  retry: () => void
}

// The attributes that have items, each with its items.
export function useTagChoices(): TagChoices {
  const tags = useAttributeTags()
  const items = useQuery(TagQueries.items())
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
