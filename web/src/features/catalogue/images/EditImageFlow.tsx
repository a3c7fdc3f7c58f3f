import { useEffect, useRef, useState } from 'react'
import { describeError } from '../../../platform/api/describeError.ts'
import { CropEditor, type RenditionFiles } from './CropEditor.tsx'
import { CropTitle } from './cropTitle.ts'
import { downloadForEdit, replaceImage, type Replacement } from './imageEdit.ts'

interface Props {
  address: string | null
  fileName: string
  // The steps that put the new cut in place of the old image.
  replacement: (renditions: RenditionFiles, file: File) => Replacement
  // Called once: with null when the image was replaced, else what went wrong.
  onDone: (failure: string | null) => void
}

// Edit of an existing image: its picture downloaded, cut again, uploaded,
// and the old image removed.
export function EditImageFlow({ address, fileName, replacement, onDone }: Props) {
  const [file, setFile] = useState<File | null>(null)
  // The download runs once per picture, however often the caller re-renders.
  const done = useRef(onDone)
  useEffect(() => {
    done.current = onDone
  })
  useEffect(() => {
    let current = true
    void downloadForEdit(address, fileName).then((downloaded) => {
      if (!current) return
      if (downloaded.ok) setFile(downloaded.file)
      else done.current(downloaded.error)
    })
    return () => {
      current = false
    }
  }, [address, fileName])
  const save = async (renditions: RenditionFiles) => {
    if (file === null) return
    const { afterUpload } = await replaceImage(replacement(renditions, file))
    onDone(afterUpload === null ? null : describeError(afterUpload))
  }
  return <CropEditor file={file} title={CropTitle} onSave={save} onClose={() => { onDone(null) }} />
}
