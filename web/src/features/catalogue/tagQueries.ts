import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { writeRetry } from '../../platform/query/writeRetry.ts'
import { CustomTagService } from './customTagService.ts'
import { productKeys, tagKeys } from './queryKeys.ts'

const Minute = 60_000

export function useTagDetail(id: number) {
  return useQuery({ queryKey: tagKeys.detail(id), queryFn: () => CustomTagService.getTag(id), staleTime: Minute, gcTime: 5 * Minute })
}

// The attributes page's writes, each sent once. Every one refetches the
// attributes; those that change what products carry refetch the product
// lists too.
export function useTagWrites() {
  const client = useQueryClient()
  const once = writeRetry()
  const tagsChanged = () => client.invalidateQueries({ queryKey: tagKeys.all })
  const productsChanged = () => Promise.all([tagsChanged(), client.invalidateQueries({ queryKey: productKeys.lists() })])
  return {
    saveTag: useMutation({
      ...once,
      mutationFn: ({ id, description, multi }: { id: number | null; description: string; multi: boolean }) => (id === null ? CustomTagService.createTag(description, multi) : CustomTagService.updateTag(id, description, multi)),
      onSuccess: tagsChanged,
    }),
    deleteTag: useMutation({ ...once, mutationFn: (id: number) => CustomTagService.deleteTag(id), onSuccess: productsChanged }),
    saveItem: useMutation({
      ...once,
      mutationFn: ({ tagId, itemId, description }: { tagId: number; itemId: number | null; description: string }) => (itemId === null ? CustomTagService.createTagItem(tagId, description) : CustomTagService.updateTagItem(tagId, itemId, description)),
      onSuccess: (_, { itemId }) => (itemId === null ? tagsChanged() : productsChanged()),
    }),
    deleteItem: useMutation({ ...once, mutationFn: ({ tagId, itemId }: { tagId: number; itemId: number }) => CustomTagService.deleteTagItem(tagId, itemId), onSuccess: productsChanged }),
  }
}
