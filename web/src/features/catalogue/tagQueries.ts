import { useMutation, useQueries, useQuery, useQueryClient } from '@tanstack/react-query'
import { useAttributeTags } from './choiceQueries.ts'
import { CustomTagService } from './customTagService.ts'
import { productKeys } from '../../shared/products/keys.ts'
import { tagKeys } from './queryKeys.ts'
import type { TagWithItems } from './tagRecords.ts'

const Minute = 60_000

const tagDetail = (id: number) => ({ queryKey: tagKeys.detail(id), queryFn: () => CustomTagService.getTag(id), staleTime: Minute, gcTime: 5 * Minute })

export function useTagDetail(id: number) {
  return useQuery(tagDetail(id))
}

// The attributes that have items, each with the items of its own detail.
export function useTagDetails(): { tags: TagWithItems[]; isLoading: boolean } {
  const list = useAttributeTags()
  const withItems = (list.data ?? []).filter((tag) => tag.itemCount > 0)
  const details = useQueries({ queries: withItems.map((tag) => tagDetail(tag.id)) })
  const tags = withItems.flatMap((tag, index) => {
    const items = details[index]?.data?.items ?? []
    return items.length > 0 ? [{ ...tag, items }] : []
  })
  return { tags, isLoading: list.isLoading || details.some((detail) => detail.isLoading) }
}

// The attributes page's writes, each sent once. Every one refetches the
// attributes; those that change what products carry refetch the product
// lists too.
export function useTagWrites() {
  const client = useQueryClient()
  const tagsChanged = () => client.invalidateQueries({ queryKey: tagKeys.all })
  const productsChanged = () => Promise.all([tagsChanged(), client.invalidateQueries({ queryKey: productKeys.lists() })])
  return {
    saveTag: useMutation({
      mutationFn: ({ id, description, multi }: { id: number | null; description: string; multi: boolean }): Promise<number | true | null> => (id === null ? CustomTagService.createTag(description, multi) : CustomTagService.updateTag(id, description, multi)),
      onSuccess: tagsChanged,
    }),
    deleteTag: useMutation({ mutationFn: (id: number) => CustomTagService.deleteTag(id), onSuccess: productsChanged }),
    saveItem: useMutation({
      mutationFn: ({ tagId, itemId, description }: { tagId: number; itemId: number | null; description: string }): Promise<number | true | null> => (itemId === null ? CustomTagService.createTagItem(tagId, description) : CustomTagService.updateTagItem(tagId, itemId, description)),
      onSuccess: (_, { itemId }) => (itemId === null ? tagsChanged() : productsChanged()),
    }),
    deleteItem: useMutation({ mutationFn: ({ tagId, itemId }: { tagId: number; itemId: number }) => CustomTagService.deleteTagItem(tagId, itemId), onSuccess: productsChanged }),
  }
}
